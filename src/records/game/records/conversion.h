#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/json/record_traits.h"

// The conversion steps that recur from record to model: a list or map the server leaves out becomes
// empty, and an element that cannot become a model is logged and skipped.
namespace Quimbel::GameServer::Records {

void LogSkipped(std::string_view what);

// A seat or count moved by `by`, wrapping at the ends of the range as the server's own integers do
// rather than overflowing.
inline std::int32_t Offset(std::int32_t value, int by) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(by));
}

template <class T>
std::vector<T> CopyList(const std::optional<std::vector<T>>& list) {
    return list.value_or(std::vector<T>{});
}

template <class V>
std::map<std::string, V> CopyMap(const std::optional<Json::WireMap<V>>& map) {
    std::map<std::string, V> copy;
    if (map) {
        for (const auto& [key, value] : *map) copy.insert_or_assign(key, value);
    }
    return copy;
}

// Each element through its own conversion, in wire order.
template <class R>
auto ConvertList(const std::optional<std::vector<R>>& list, std::string_view what) {
    std::vector<typename R::Model> models;
    if (!list) return models;
    models.reserve(list->size());
    for (const auto& record : *list) {
        if (auto model = record.ToModel()) {
            models.push_back(std::move(*model));
        } else {
            LogSkipped(what);
        }
    }
    return models;
}

// The same for records that may be variants, each converting through its own class.
template <class R>
auto ConvertList(const std::optional<std::vector<std::shared_ptr<R>>>& list, std::string_view what) {
    std::vector<typename R::Model> models;
    if (!list) return models;
    for (const auto& record : *list) {
        auto model = record ? record->ToModel() : std::nullopt;
        if (model) {
            models.push_back(std::move(*model));
        } else {
            LogSkipped(what);
        }
    }
    return models;
}

// A nested record's model, or none when the record is missing.
template <class R>
auto ConvertNested(const std::optional<R>& record) -> std::optional<typename R::Model> {
    if (!record) return std::nullopt;
    return record->ToModel();
}

}  // namespace Quimbel::GameServer::Records

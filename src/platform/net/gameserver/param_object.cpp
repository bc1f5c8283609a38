#include "platform/net/gameserver/param_object.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quimbel::Net {
namespace {

nlohmann::ordered_json ToTree(const ParamObject& params) {
    auto tree = nlohmann::ordered_json::object();
    for (const std::string& key : params.Keys()) {
        std::visit([&](const auto& item) { tree[key] = item; }, *params.Find(key));
    }
    return tree;
}

}  // namespace

ParamObject& ParamObject::Put(std::string_view key, Value value) {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.Key == key; });
    if (found != _entries.end()) {
        found->Item = std::move(value);
    } else {
        _entries.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

const ParamObject::Value* ParamObject::Find(std::string_view key) const {
    const auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& entry) { return entry.Key == key; });
    return found == _entries.end() ? nullptr : &found->Item;
}

std::vector<std::string> ParamObject::Keys() const {
    std::vector<std::string> keys;
    for (const Entry& entry : _entries) keys.push_back(entry.Key);
    return keys;
}

std::string ParamObject::ToJson() const {
    // Texts that are not valid UTF-8 are written with the replacement character rather than failing.
    return ToTree(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Quimbel::Net

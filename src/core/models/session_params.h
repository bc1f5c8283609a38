#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Quimbel {

// A value of a push notification's, deep link's or attribution callback's parameters.
using ParamValue = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string>;

// Parameters in the order they were added; setting a key again replaces its value in its place.
class SessionParams {
public:
    using Entry = std::pair<std::string, ParamValue>;

    SessionParams() = default;
    SessionParams(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    void Set(std::string_view key, ParamValue value) {
        if (ParamValue* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            _entries.emplace_back(std::string(key), std::move(value));
        }
    }
    ParamValue* Find(std::string_view key) {
        for (auto& [name, value] : _entries) {
            if (name == key) return &value;
        }
        return nullptr;
    }
    const ParamValue* Find(std::string_view key) const { return const_cast<SessionParams*>(this)->Find(key); }

    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace Quimbel

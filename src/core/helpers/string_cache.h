#pragma once

#include <fmt/format.h>

#include <locale>
#include <optional>
#include <string>
#include <unordered_map>

namespace Quimbel {

// Formats each key once and keeps the text, for labels redrawn every frame. It never evicts.
template <class T>
class StringCache {
public:
    // The format uses {0} for the key; an empty one is "{0}". Without a locale the texts are written
    // in the culture-independent format.
    StringCache(std::string format = "{0}", std::optional<std::locale> formatter = std::nullopt,
                std::size_t capacity = 0)
        : _format(format.empty() ? "{0}" : std::move(format)),
          _formatter(formatter.value_or(std::locale::classic())) {
        _cache.reserve(capacity);
    }

    const std::string& Get(const T& key) {
        auto found = _cache.find(key);
        if (found == _cache.end()) {
            found = _cache.emplace(key, fmt::format(_formatter, fmt::runtime(_format), key)).first;
        }
        return found->second;
    }

private:
    std::string _format;
    std::locale _formatter;
    std::unordered_map<T, std::string> _cache;
};

}  // namespace Quimbel

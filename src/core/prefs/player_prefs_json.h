#pragma once

// The JSON forms of PlayerPrefsHelper, apart so that only their callers pay for the JSON library.

#include <boost/core/demangle.hpp>
#include <nlohmann/json.hpp>

#include "core/prefs/player_prefs_helper.h"

namespace Quimbel {

template <class T>
void PlayerPrefsHelper::Set(PlayerPrefsKey key, const std::type_identity_t<T>& value) {
    Set(key, std::string_view(nlohmann::json(value).dump()));
}

template <class T>
std::optional<T> PlayerPrefsHelper::Get(PlayerPrefsKey key) {
    const std::string text = StoredText(key);
    if (text.empty()) return std::nullopt;
    try {
        return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& error) {
        ReportUnreadable(key, boost::core::demangle(typeid(T).name()), error.what(), text);
        return std::nullopt;
    }
}

}  // namespace Quimbel

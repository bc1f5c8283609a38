#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/prefs/player_prefs_key.h"

namespace Quimbel {

// Reads and writes the persisted preferences, each under its key's member name. A flag is stored as
// the single 1 or 0; any other value given to Set<T> as its JSON text. A read of a key that holds
// nothing, or a value of another kind, gives the default of the call.
//
// The Apple identity token is a credential: it lives apart from the other preferences, in a store
// that only the user can read, and no log line ever shows it.
class PlayerPrefsHelper {
public:
    static void Set(PlayerPrefsKey key, std::string_view value);
    static void Set(PlayerPrefsKey key, const char* value) { Set(key, std::string_view(value)); }
    static void Set(PlayerPrefsKey key, float value);
    static void Set(PlayerPrefsKey key, int value);
    static void Set(PlayerPrefsKey key, bool value);
    // The JSON text of the value: Set<std::string>(key, "") stores the two characters "\"\"". Name T at
    // the call; the definition is in player_prefs_json.h.
    template <class T>
    static void Set(PlayerPrefsKey key, const std::type_identity_t<T>& value);

    // A stored "\"\"" also reads as the default.
    static std::string Get(PlayerPrefsKey key, std::string_view defaultValue);
    static std::string Get(PlayerPrefsKey key, const char* defaultValue) {
        return Get(key, std::string_view(defaultValue));
    }
    static float Get(PlayerPrefsKey key, float defaultValue);
    static int Get(PlayerPrefsKey key, int defaultValue);
    static bool Get(PlayerPrefsKey key, bool defaultValue);
    // The stored JSON text read as a T; none when nothing is stored or the text does not read, which
    // is also logged as an error.
    template <class T>
    static std::optional<T> Get(PlayerPrefsKey key);

    static void Remove(PlayerPrefsKey key);

    // Whether the key's value is a credential, kept in the private store and out of the log.
    static bool IsSecret(PlayerPrefsKey key) { return key == PlayerPrefsKey::AppleToken; }

private:
    static std::string StoredText(PlayerPrefsKey key);
    static void ReportUnreadable(PlayerPrefsKey key, const std::string& typeName, const std::string& error,
                                 const std::string& text);
};

}  // namespace Quimbel

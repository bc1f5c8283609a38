/*
 * Maps typed reads and writes onto a key-value store, with the key's member name as the entry's
 * name. Each access picks its store through StoreOf, so that a key is written, read and removed in
 * the same place. The JSON templates build on the text Set, StoredText and ReportUnreadable.
 */
#include "core/prefs/player_prefs_helper.h"

#include "core/helpers/log_helper.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/storage/key_value_store.h"

namespace Quimbel {
namespace {

constexpr std::string_view EmptyJsonText = "\"\"";

KeyValueStore& StoreOf(PlayerPrefsKey key) {
    if (PlayerPrefsHelper::IsSecret(key)) return Storage::Open("secrets", StoreAccess::OwnerOnly);
    return Storage::Open("preferences");
}

}  // namespace

void PlayerPrefsHelper::Set(PlayerPrefsKey key, std::string_view value) {
    StoreOf(key).SetText(EnumName(key), std::string(value));
}

void PlayerPrefsHelper::Set(PlayerPrefsKey key, float value) {
    StoreOf(key).SetFloat(EnumName(key), value);
}

void PlayerPrefsHelper::Set(PlayerPrefsKey key, int value) {
    StoreOf(key).SetInt(EnumName(key), value);
}

void PlayerPrefsHelper::Set(PlayerPrefsKey key, bool value) {
    // The float literals select the float overload, so a flag must be read back through the bool
    // or float Get.
    Set(key, value ? 1.0f : 0.0f);
}

std::string PlayerPrefsHelper::Get(PlayerPrefsKey key, std::string_view defaultValue) {
    const auto text = StoreOf(key).GetText(EnumName(key));
    // A stored text of no characters is returned as it is, not replaced by the default.
    if (!text || *text == EmptyJsonText) return std::string(defaultValue);
    return *text;
}

float PlayerPrefsHelper::Get(PlayerPrefsKey key, float defaultValue) {
    return StoreOf(key).GetFloat(EnumName(key)).value_or(defaultValue);
}

int PlayerPrefsHelper::Get(PlayerPrefsKey key, int defaultValue) {
    return StoreOf(key).GetInt(EnumName(key)).value_or(defaultValue);
}

bool PlayerPrefsHelper::Get(PlayerPrefsKey key, bool defaultValue) {
    // The default takes the same path as a stored number: true becomes 1 and compares equal again.
    // A stored 0.5 reads as false.
    return Get(key, defaultValue ? 1.0f : 0.0f) == 1.0f;
}

void PlayerPrefsHelper::Remove(PlayerPrefsKey key) {
    StoreOf(key).Remove(EnumName(key));
}

std::string PlayerPrefsHelper::StoredText(PlayerPrefsKey key) {
    // A missing entry and an empty one look alike here; Get<T> takes both as nothing stored.
    return StoreOf(key).GetText(EnumName(key)).value_or("");
}

void PlayerPrefsHelper::ReportUnreadable(PlayerPrefsKey key, const std::string& typeName,
                                         const std::string& error, const std::string& text) {
    // The parser's message quotes what it read, so a credential's line carries neither.
    const bool secret = IsSecret(key);
    LogHelper::Error("Exception while deserializing object of type '" + typeName +
                         "'. Exception message: " + (secret ? std::string("(hidden)") : error) +
                         ". \r\nInput string: '" + (secret ? std::string("(hidden)") : text) + "'. ",
                     "PlayerPrefsHelper");
}

}  // namespace Quimbel

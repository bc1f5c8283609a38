/*
 * Turns an ordered parameter map into the texts a request needs: a query string, a list of form
 * fields, or one JSON line for the log. The encoders walk the map in its own order and differ
 * mostly in arrays: the query joins the elements with commas, the form repeats the key, and the
 * log writes a JSON array. Log values pass through the masking functions, and the same scanner
 * also works on raw bodies and reply texts.
 */
#include "server/api/json_extensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "platform/net/http/http_client.h"

namespace Quimbel::Networking {
namespace {

// Joins several lambdas into one callable so that std::visit picks by overload resolution; a
// lambda that names the exact type wins over the generic one.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative arguments, so each byte arrives as an unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The end of a quoted text that starts at `open`, past its closing quote; the end of the text when it
// is cut short.
std::size_t EndOfQuoted(std::string_view text, std::size_t open) {
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            // Steps over the escaped character: in "a\"b" the scan passes the inner quote at index
            // 3 and returns 6.
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

// The end of a bare value: a number, a word, or a query value up to its separator.
std::size_t EndOfBare(std::string_view text, std::size_t at) {
    while (at < text.size() && !IsBlank(text[at]) &&
           std::string_view(",}]&\"'<").find(text[at]) == std::string_view::npos)
        ++at;
    return at;
}

nlohmann::ordered_json ToLogValue(std::string_view key, const ParameterValue& value) {
    // An absent value under a secret key goes on to the visit and shows as null, so the log tells
    // a missing credential from a masked one.
    if (IsSecretKey(key) && !value.IsAbsent()) return SecretMask;
    return std::visit(
        Overloaded{[](std::monostate) { return nlohmann::ordered_json(); },
                   [](const std::string& text) { return nlohmann::ordered_json(MaskSecrets(text)); },
                   [](const auto& other) { return nlohmann::ordered_json(other); }},
        value.Value());
}

}  // namespace

std::string ParameterValue::ToText() const {
    return std::visit(
        Overloaded{[](std::monostate) { return std::string(); }, [](const std::string& text) { return text; },
                   [](bool flag) { return std::string(flag ? "True" : "False"); },
                   [](const std::vector<std::int32_t>& numbers) {
                       return fmt::format("{}", fmt::join(numbers, ","));
                   },
                   [](const auto& number) { return fmt::format("{}", number); }},
        _value);
}

void ParameterMap::Set(std::string_view key, ParameterValue value) {
    // Keys compare exactly, letter case included, and a replaced entry keeps its place in the
    // order.
    for (Entry& entry : _entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the map's own vector, so a later Set that appends can invalidate it.
const ParameterValue* ParameterMap::Find(std::string_view key) const {
    for (const Entry& entry : _entries) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

std::string JsonExtensions::ToQueryString(const ParameterMap& map) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, value] : map) pairs.emplace_back(key, value.ToText());
    return EncodeForm(pairs);
}

std::vector<std::pair<std::string, std::string>> JsonExtensions::ToForm(const ParameterMap& map) {
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& [key, value] : map) {
        if (const auto* numbers = std::get_if<std::vector<std::int32_t>>(&value.Value())) {
            // An empty array adds no field at all, while 3 and 7 under ids give ids=3 and ids=7.
            for (const std::int32_t number : *numbers) fields.emplace_back(key, std::to_string(number));
        } else {
            fields.emplace_back(key, value.ToText());
        }
    }
    return fields;
}

std::string JsonExtensions::ToLogText(const ParameterMap& map) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) object[key] = ToLogValue(key, value);
    // Indent -1 keeps the text on one line, and the replace handler substitutes invalid UTF-8
    // where dump would otherwise throw.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool IsSecretKey(std::string_view key) {
    // The words must stay in lower case because they are searched for inside the lowered key;
    // AccessToken becomes accesstoken and matches.
    static constexpr std::array<std::string_view, 5> Words{"token", "signature", "password", "receipt",
                                                           "digest"};
    const std::string lower = Lower(key);
    return std::any_of(Words.begin(), Words.end(),
                       [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

std::string MaskSecrets(std::string_view text) {
    std::string masked;
    masked.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        // A key: a quoted text or a bare word.
        std::size_t keyEnd = at;
        std::string_view key;
        if (text[at] == '"') {
            keyEnd = EndOfQuoted(text, at);
            // For "token" at index 0, keyEnd is 7 and the length 5. A lone quote at the end of the
            // text has keyEnd equal to at + 1, and the guard stops the length from wrapping below
            // zero.
            key = text.substr(at + 1, keyEnd > at + 1 ? keyEnd - at - 2 : 0);
        } else if (IsWordChar(text[at]) && (at == 0 || !IsWordChar(text[at - 1]))) {
            while (keyEnd < text.size() && IsWordChar(text[keyEnd])) ++keyEnd;
            key = text.substr(at, keyEnd - at);
        } else {
            masked += text[at++];
            continue;
        }
        // The key is copied before it is judged. When it is not a secret, scanning resumes right
        // after it, so keys nested in its value are examined too.
        masked.append(text.substr(at, keyEnd - at));
        at = keyEnd;
        std::size_t separator = at;
        while (separator < text.size() && IsBlank(text[separator])) ++separator;
        if (separator >= text.size() || (text[separator] != ':' && text[separator] != '=') ||
            !IsSecretKey(key))
            continue;
        std::size_t value = separator + 1;
        while (value < text.size() && IsBlank(text[value])) ++value;
        masked.append(text.substr(at, value - at));
        if (value < text.size() && text[value] == '"') {
            masked += '"';
            masked += SecretMask;
            masked += '"';
            at = EndOfQuoted(text, value);
        } else {
            // In token=abc&x=1 the bare value ends at the ampersand, giving token=***&x=1; an
            // empty value, as in token=&x=1, gets no mask.
            const std::size_t end = EndOfBare(text, value);
            if (end > value) masked += SecretMask;
            at = end;
        }
    }
    return masked;
}

}  // namespace Quimbel::Networking

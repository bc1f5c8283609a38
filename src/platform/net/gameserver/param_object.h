#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quimbel::Net {

// The typed key-value object of a request. It travels as a JSON object; 32-bit and 64-bit integers
// are both JSON integers, and the server knows which it expects.
class ParamObject {
public:
    using Value = std::variant<bool, std::int32_t, std::int64_t, std::string, std::vector<std::string>>;

    // A second value under the same key replaces the first.
    ParamObject& PutBool(std::string_view key, bool value) { return Put(key, value); }
    ParamObject& PutInt(std::string_view key, std::int32_t value) { return Put(key, value); }
    ParamObject& PutLong(std::string_view key, std::int64_t value) { return Put(key, value); }
    ParamObject& PutText(std::string_view key, std::string value) { return Put(key, std::move(value)); }
    ParamObject& PutTextArray(std::string_view key, std::vector<std::string> value) {
        return Put(key, std::move(value));
    }

    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    std::vector<std::string> Keys() const;

    std::string ToJson() const;

private:
    struct Entry {
        std::string Key;
        Value Item;
    };
    ParamObject& Put(std::string_view key, Value value);

    std::vector<Entry> _entries;
};

}  // namespace Quimbel::Net

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Quimbel {

enum class StoreAccess {
    Default,    // the user's usual file mode
    OwnerOnly,  // mode 0600, for values that only this user may read
};

// A small persistent map from text keys to a text, a single-precision number or a 32-bit integer,
// kept in one JSON file. A read of a missing key, or of a key that holds another kind, gives none.
// Every change is written behind the caller, on a thread of the stores' own, so that a frame does
// not wait for the disk: to a temporary file that then replaces the old one, so a run killed in the
// middle of a write leaves the previous values readable. Of changes that come faster than the disk
// takes them, the latest is written. Reading a file, a store's end and the process's end wait for
// what is still to be written to it.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file, StoreAccess access = StoreAccess::Default);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::optional<std::string> GetText(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<std::int32_t> GetInt(std::string_view key) const;
    bool Contains(std::string_view key) const;

    void SetText(std::string_view key, std::string value);
    void SetFloat(std::string_view key, float value);
    void SetInt(std::string_view key, std::int32_t value);
    void Remove(std::string_view key);
    // Waits until the last change is in the file, for a caller that must not lose it to a crash.
    void Flush() const;

    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<std::string, float, std::int32_t>;

    template <class T>
    std::optional<T> Get(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();
    void Save() const;

    std::filesystem::path _file;
    StoreAccess _access;
    std::map<std::string, Value, std::less<>> _values;
};

// The application's stores: one file each, NAME.json, in one folder.
namespace Storage {

// Moves the folder (tests use a scratch folder); an empty path goes back to Paths::Data(). This is
// a setting of the process and outlives the application, so a test can restart the application on
// the same files.
void SetFolder(std::filesystem::path folder);
std::filesystem::path Folder();

// The store NAME of the running application, read from its file on first use.
KeyValueStore& Open(std::string_view name, StoreAccess access = StoreAccess::Default);

// Waits until every store's changes are in their files.
void Flush();

}  // namespace Storage

}  // namespace Quimbel

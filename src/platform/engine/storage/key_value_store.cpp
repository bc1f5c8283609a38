#include "platform/engine/storage/key_value_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/engine/base/app_local.h"
#include "platform/engine/base/log.h"
#include "platform/engine/storage/paths.h"

namespace Quimbel {
namespace {

// One entry is {"text": "..."}, {"float": 0.5} or {"int": 3}, so that a float that happens to be
// whole does not come back as an integer.
constexpr const char* KindNames[] = {"text", "float", "int"};

std::filesystem::path Sibling(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path sibling = file;
    sibling += suffix;
    return sibling;
}

void WriteAll(int fd, const std::string& text, const std::filesystem::path& path) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0)
            throw std::filesystem::filesystem_error("Cannot write", path, {errno, std::generic_category()});
        done += static_cast<std::size_t>(written);
    }
}

void WriteFileAtomically(const std::filesystem::path& file, const std::string& text, StoreAccess access) {
    Paths::CreateFolder(file.parent_path());
    const std::filesystem::path temporary = Sibling(file, ".tmp");
    // A temporary file left by a killed run may carry a wider mode: start from a new one.
    ::unlink(temporary.c_str());
    const mode_t mode = access == StoreAccess::OwnerOnly ? 0600 : 0644;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        throw std::filesystem::filesystem_error("Cannot create", temporary, {errno, std::generic_category()});
    try {
        WriteAll(fd, text, temporary);
        if (::fsync(fd) != 0)
            throw std::filesystem::filesystem_error("Cannot flush", temporary,
                                                    {errno, std::generic_category()});
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    ::close(fd);
    std::filesystem::rename(temporary, file);
    // Make the rename itself durable.
    if (const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

// The stores' files are written here, one at a time, on a thread of its own. A file waiting for its
// turn holds only its latest text. What fails is told on the caller's thread at its next call, for
// the log belongs to the main thread.
class Writer {
public:
    static Writer& Instance() {
        static Writer writer;
        return writer;
    }
    // False before the first store and once the process's end has taken the writer down, when
    // stores that outlive it have nothing left to wait for.
    static bool Running() { return running; }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Put(const std::filesystem::path& file, std::string text, StoreAccess access) {
        Report();
        {
            std::lock_guard lock(_mutex);
            _waiting[file] = {std::move(text), access};
        }
        _wake.notify_one();
    }

    // Until nothing of `file`, or of any file when it is empty, waits or is being written.
    void Wait(const std::filesystem::path& file = {}) {
        {
            std::unique_lock lock(_mutex);
            _written.wait(lock, [&] {
                if (file.empty()) return _waiting.empty() && !_writing;
                return !_waiting.contains(file) && _writing != file;
            });
        }
        Report();
    }

private:
    struct Job {
        std::string Text;
        StoreAccess Access = StoreAccess::Default;
    };

    Writer() : _thread([this] { Run(); }) { running = true; }
    ~Writer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
        running = false;
    }

    static inline bool running = false;

    // Writes until stopped, and what still waits when it is.
    void Run() {
        std::unique_lock lock(_mutex);
        while (true) {
            _wake.wait(lock, [&] { return _stopping || !_waiting.empty(); });
            if (_waiting.empty()) return;
            auto next = _waiting.extract(_waiting.begin());
            _writing = next.key();
            lock.unlock();
            std::string failure;
            try {
                WriteFileAtomically(next.key(), next.mapped().Text, next.mapped().Access);
            } catch (const std::exception& error) {
                failure = error.what();
            }
            lock.lock();
            if (!failure.empty()) _failures.push_back(std::move(failure));
            _writing.reset();
            _written.notify_all();
        }
    }

    // A failed write keeps the values for this run; the game goes on without saving them.
    void Report() {
        std::vector<std::string> failures;
        {
            std::lock_guard lock(_mutex);
            failures.swap(_failures);
        }
        for (const std::string& failure : failures) Log::Warning("Settings not saved: " + failure);
    }

    std::mutex _mutex;
    std::condition_variable _wake, _written;
    std::map<std::filesystem::path, Job> _waiting;
    std::optional<std::filesystem::path> _writing;
    std::vector<std::string> _failures;
    bool _stopping = false;
    std::thread _thread;  // last: it starts once the rest is made
};

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, StoreAccess access)
    : _file(std::move(file)), _access(access) {
    Writer::Instance().Wait(_file);
    Load();
}

KeyValueStore::~KeyValueStore() {
    Flush();
}

void KeyValueStore::Flush() const {
    if (Writer::Running()) Writer::Instance().Wait(_file);
}

template <class T>
std::optional<T> KeyValueStore::Get(std::string_view key) const {
    const auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

std::optional<std::string> KeyValueStore::GetText(std::string_view key) const {
    return Get<std::string>(key);
}

std::optional<float> KeyValueStore::GetFloat(std::string_view key) const {
    return Get<float>(key);
}

std::optional<std::int32_t> KeyValueStore::GetInt(std::string_view key) const {
    return Get<std::int32_t>(key);
}

bool KeyValueStore::Contains(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void KeyValueStore::SetText(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value) return;
    if (found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(key, std::move(value));
    }
    Save();
}

void KeyValueStore::Remove(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end()) return;
    _values.erase(found);
    Save();
}

void KeyValueStore::Save() const {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : _values) {
        const auto& value = entry.second;
        std::visit(
            [&](const auto& held) {
                document[entry.first] = {{KindNames[value.index()], held}};
            },
            value);
    }
    Writer::Instance().Put(_file, document.dump(2) + "\n", _access);
}

void Storage::Flush() {
    if (Writer::Running()) Writer::Instance().Wait();
}

}  // namespace Quimbel

namespace Quimbel {
namespace {

std::optional<std::variant<std::string, float, std::int32_t>> ReadEntry(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const auto first = entry.begin();
    const std::string& kind = first.key();
    const nlohmann::json& value = first.value();
    if (kind == "text" && value.is_string()) return value.get<std::string>();
    if (kind == "float" && value.is_number()) return static_cast<float>(value.get<double>());
    if (kind == "int" && value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    }
    return std::nullopt;
}

}  // namespace

void KeyValueStore::Load() {
    std::error_code missing;
    if (!std::filesystem::exists(_file, missing)) return;
    std::ifstream input(_file, std::ios::binary);
    std::stringstream text;
    text << input.rdbuf();
    // The parser's own message quotes the text it read, which may hold a secret: say only what failed.
    const auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (!input || document.is_discarded() || !document.is_object()) {
        const std::filesystem::path aside = Sibling(_file, ".damaged");
        std::error_code ignored;
        std::filesystem::rename(_file, aside, ignored);
        Log::Warning("The settings file " + _file.string() +
                     " is damaged and is read as empty; it was moved to " + aside.string());
        return;
    }
    int unknown = 0;
    for (const auto& [key, entry] : document.items()) {
        if (auto value = ReadEntry(entry)) {
            _values.emplace(key, std::move(*value));
        } else {
            ++unknown;
        }
    }
    if (unknown > 0) {
        Log::Warning("Ignored " + std::to_string(unknown) + " settings of an unknown form in " +
                     _file.string());
    }
}

}  // namespace Quimbel

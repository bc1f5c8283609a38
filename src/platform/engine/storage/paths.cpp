/*
 * Works out the user's folders afresh from the environment on each call and creates folders on
 * request. Data, Cache and Config differ only in the variable and fallback they hand to Base,
 * which turns to Home when the variable can't be used.
 */
#include "platform/engine/storage/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace Quimbel::Paths {
namespace {

constexpr const char* ProgramFolder = "lumora";

std::filesystem::path Home() {
    // An empty HOME counts as unset. The password database comes next, and the working directory
    // is the last resort.
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        // `pw_dir` points into `buffer`, so the returned path copies the text before the buffer
        // goes.
        return found->pw_dir;
    }
    return std::filesystem::current_path();
}

std::filesystem::path Base(const char* variable, const char* fallback) {
    if (const char* value = std::getenv(variable); value && *value) {
        const std::filesystem::path path = value;
        if (path.is_absolute()) return path / ProgramFolder;
    }
    return Home() / fallback / ProgramFolder;
}

}  // namespace

std::filesystem::path Data() {
    return Base("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Cache() {
    return Base("XDG_CACHE_HOME", ".cache");
}

std::filesystem::path Config() {
    return Base("XDG_CONFIG_HOME", ".config");
}

void CreateFolder(const std::filesystem::path& folder) {
    std::filesystem::path partial;
    for (const auto& part : folder) {
        partial /= part;
        // EEXIST is passed over so that existing parents don't stop the walk: /a/b tries /, /a,
        // then /a/b.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            throw std::filesystem::filesystem_error("Cannot create the folder", partial,
                                                    std::error_code(errno, std::generic_category()));
        }
    }
    // EEXIST also comes back for a plain file, hence this last check.
    if (!std::filesystem::is_directory(folder)) {
        throw std::filesystem::filesystem_error("Not a folder", folder,
                                                std::make_error_code(std::errc::not_a_directory));
    }
}

}  // namespace Quimbel::Paths

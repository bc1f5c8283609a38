#pragma once

#include <filesystem>

// The user's folders of the program, after the XDG base directory rules: $XDG_DATA_HOME/lumora, or
// ~/.local/share/lumora when the variable is unset, empty or not an absolute path; likewise the cache
// (~/.cache) and the configuration (~/.config). Nothing here creates them.
namespace Quimbel::Paths {

std::filesystem::path Data();
std::filesystem::path Cache();
std::filesystem::path Config();

// Creates the folder and any missing parents, readable by the user alone as the rules ask. Throws
// std::filesystem::filesystem_error when that fails.
void CreateFolder(const std::filesystem::path& folder);

}  // namespace Quimbel::Paths

#pragma once

#include <filesystem>

namespace Quimbel {

// Where the programs find their content: <the executable's folder>/../share/lumora, both in the
// build tree and in an installed copy, unless it has been set.
std::filesystem::path ContentFolder();
// Points content lookups elsewhere (tests); an empty path restores the default.
void SetContentFolder(std::filesystem::path folder);

}  // namespace Quimbel

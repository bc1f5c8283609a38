/*
 * Derives the content folder from the program's location on first use and remembers it.
 */
#include "platform/desktop/content_folder.h"

#include <SDL.h>

#include <string>

namespace Quimbel {
namespace {

std::filesystem::path& Chosen() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path ProgramFolder() {
    char* base = SDL_GetBasePath();
    // Without a known program location, the working directory stands in.
    if (!base) return std::filesystem::current_path();
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace

std::filesystem::path ContentFolder() {
    // A program in /opt/game/bin/ gets /opt/game/share/lumora.
    if (Chosen().empty()) Chosen() = (ProgramFolder() / ".." / "share" / "lumora").lexically_normal();
    return Chosen();
}

void SetContentFolder(std::filesystem::path folder) {
    Chosen() = std::move(folder);
}

}  // namespace Quimbel

/*
 * Turns a store's name into a file path and keeps one open store per path, made on first request.
 */
#include <map>
#include <memory>

#include "platform/engine/base/app_local.h"
#include "platform/engine/storage/key_value_store.h"
#include "platform/engine/storage/paths.h"

namespace Quimbel::Storage {
namespace {

std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

using OpenStores = std::map<std::filesystem::path, std::unique_ptr<KeyValueStore>>;

}  // namespace

void SetFolder(std::filesystem::path folder) {
    ChosenFolder() = std::move(folder);
}

std::filesystem::path Folder() {
    return ChosenFolder().empty() ? Paths::Data() : ChosenFolder();
}

KeyValueStore& Open(std::string_view name, StoreAccess access) {
    const std::filesystem::path file = Folder() / (std::string(name) + ".json");
    // The key is the full path, so after SetFolder the same name opens another store. `access`
    // counts only in the call that creates the store.
    auto& store = AppLocal<OpenStores>()[file];
    if (!store) store = std::make_unique<KeyValueStore>(file, access);
    return *store;
}

}  // namespace Quimbel::Storage

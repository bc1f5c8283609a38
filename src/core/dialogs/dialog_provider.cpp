/*
 * Turns a view type or a resource name into a dialog template by looking the name up among the
 * engine's scene templates. The type overloads go through NameOf to the string ones, so both
 * routes share one lookup.
 */
#include "core/dialogs/dialog_provider.h"

#include "core/base/singletons.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/engine.h"

namespace Quimbel {
namespace {

Routine Deliver(DialogTemplate found, std::function<void(DialogTemplate)> callback) {
    co_await NextFrame{};
    if (callback) callback(found);
}

}  // namespace

std::string ResourceDialogProvider::NameOf(DialogViewType type) {
    // For example, DialogViewType::Generic gives "GenericDialog".
    return EnumName(type) + "Dialog";
}

DialogTemplate ResourceDialogProvider::LoadDialog(const std::string& name) {
    return {name, Engine::Current().GetScenes().Template(name)};
}

DialogTemplate ResourceDialogProvider::LoadDialog(DialogViewType type) {
    return LoadDialog(NameOf(type));
}

void ResourceDialogProvider::LoadDialogAsync(DialogViewType type,
                                             std::function<void(DialogTemplate)> callback) {
    LoadDialogAsync(NameOf(type), std::move(callback));
}

void ResourceDialogProvider::LoadDialogAsync(const std::string& name,
                                             std::function<void(DialogTemplate)> callback) {
    // The lookup runs here, at the call; only handing over its result waits for the next frame.
    CoroutinesManager::Instance().RunCoroutine(Deliver(LoadDialog(name), std::move(callback)));
}

}  // namespace Quimbel

#include "app/screen_log.h"

#include <fmt/format.h>

#include "core/dialogs/dialog_manager.h"
#include "platform/engine/base/log.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/services/sandbox/sandbox_sheet.h"

namespace Quimbel {
namespace {

// One place on the screen that shows one thing at a time: the one before closes, the new one shows.
void Follow(const char* kind, std::string& shown, std::string now) {
    if (now == shown) return;
    if (!shown.empty()) Log::Info(fmt::format("{} {} closed", kind, shown));
    if (!now.empty()) Log::Info(fmt::format("{} {}", kind, now));
    shown = std::move(now);
}

std::string SheetService(Scenes& scenes) {
    Object* sheet = scenes.Persistent().Find(SandboxSheetTemplate);
    auto* component = sheet && sheet->ActiveInHierarchy() ? sheet->Get<SandboxSheet>() : nullptr;
    return component && component->ServiceText ? component->ServiceText->Text() : std::string();
}

}  // namespace

ScreenLog::ScreenLog(Engine& engine) : _engine(engine) {
    // Each frame begins with what the one before left on the screen.
    _engine.BeforeFrame.Add([this] { Look(); });
}

void ScreenLog::Look() {
    std::set<std::string> screens;
    for (Object* scene : _engine.GetScenes().Loaded()) screens.insert(scene->Name());
    for (const std::string& gone : _screens)
        if (!screens.contains(gone)) Log::Info(fmt::format("Screen {} closed", gone));
    for (const std::string& shown : screens)
        if (!_screens.contains(shown)) Log::Info(fmt::format("Screen {}", shown));
    _screens = std::move(screens);
    Follow("Dialog", _dialog, ReadyDialog());
    Follow("Sheet", _sheet, SheetService(_engine.GetScenes()));
}

// A dialog counts once it is ready for the player's hand, not while it loads, and then until it goes.
std::string ScreenLog::ReadyDialog() {
    BaseDialog<>* current = DialogManager::Exists() ? DialogManager::Instance().CurrentDialog() : nullptr;
    if (!current || (_ready != current && DialogManager::Instance().IsShowingLoading)) return {};
    _ready = current;
    return current->GetObject().Name();
}

}  // namespace Quimbel

/*
 * Shows requested dialogs one after another from a queue. ShowDialog checks a request and stores
 * it; Update picks the next one when no dialog is current and builds it unseen behind the loading
 * sign. The dialog then reports through DialogDoneLoading, which has the engine prepare it, and a
 * later Update reveals it and starts its entry animation. DismissCurretDialog clears this state so
 * that the next request can follow.
 */
#include "core/dialogs/dialog_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/base/log.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

void DialogManager::Inject(Injector& injector) {
    _provider = injector.TryGet<IDialogProvider>();
    _container = &injector;
}

void DialogManager::Awake() {
    BaseBehaviourSingleton::Awake();
    if (GetObject().IsDestroyed()) return;
    if (!Tint || !Canvas) {
        logError("Tint or Canvas not found!");
    } else {
        Tint->SetActive(false);
        if (Loading) Loading->SetActive(false);
    }
    IsShowingLoading = false;
}

void DialogManager::ShowDialog(std::shared_ptr<BaseDialogData> data) {
    if (!Canvas || !data) return;
    DialogTemplate found;
    switch (data->Type) {
        case DialogType::UI:
            found = _provider ? _provider->LoadDialog(data->View) : DialogTemplate{};
            // A missing template would otherwise replace the running game with the dialog scene.
            if (!found) {
                logError(fmt::format("No template for the dialog {}: request dropped", EnumName(data->View)));
                return;
            }
            break;
        // The template stays empty, which is how PresentNext later recognises a scene dialog.
        case DialogType::Scene: break;
        default: return;
    }
    // Only waiting requests are compared, so one that has already left the queue may be queued
    // again.
    const bool queued =
        std::any_of(_queue.begin(), _queue.end(), [&](const Entry& e) { return e.Data == data; });
    if (queued) throw std::logic_error("An item with the same key has already been added");
    _queue.push_back({std::move(data), found, _queued++});
}

// Touches waiting requests only; a dialog already on screen stays until it is dismissed.
void DialogManager::DropSessionDialogs() {
    const auto dropped =
        std::erase_if(_queue, [](const Entry& entry) { return !entry.Data->OutlivesLogout; });
    if (dropped > 0)
        Log::Info(fmt::format("DialogManager: {} dialogs of the session that ended dropped", dropped));
}

void DialogManager::Update() {
    // The engine's callback only notes the dialog. Comparing it with the current one ignores a
    // preparation that finishes after its dialog was dismissed.
    if (_prepared && _prepared == _currentDialog.Get()) {
        _prepared = nullptr;
        Reveal();
    }
    PresentNext();
}

void DialogManager::PresentNext() {
    if (_currentDialog || _queue.empty()) return;
    // Higher priority wins, then the older request, then the one queued first. A High request
    // queued last still precedes a Normal one, and two Normal ones created at the same instant
    // keep their queueing order.
    auto next = std::min_element(_queue.begin(), _queue.end(), [](const Entry& a, const Entry& b) {
        if (a.Data->Priority != b.Data->Priority) return a.Data->Priority > b.Data->Priority;
        if (a.Data->CreationTime != b.Data->CreationTime) return a.Data->CreationTime < b.Data->CreationTime;
        return a.Order < b.Order;
    });
    // Moved out before the erase, which invalidates the iterator. The request has now left the
    // queue, so the failure exits below drop it.
    Entry entry = std::move(*next);
    _queue.erase(next);
    if (entry.Template && !Tint) {
        logError("Tint or Canvas not found!");
        return;
    }
    if (!entry.Template) {
        ShowLoading();
        Engine::Current().GetScenes().Load(2, LoadMode::Single);
        return;
    }
    Object& instance = Tint->AddChild(entry.Template.Name);
    // Stays inactive until RawData is set, so the dialog does not start without its request.
    instance.SetActive(false);
    (*entry.Template.Build)(instance);
    auto* dialog = instance.Get<BaseDialog<>>();
    if (!dialog) {
        logError(fmt::format("The template {} has no dialog component", entry.Template.Name));
        instance.Destroy();
        return;
    }
    _currentDialog = dialog;
    dialog->RawData = entry.Data;
    instance.SetActive(true);
    ShowLoading();
    Tint->SetActive(true);
    // Tint is active but transparent and deaf to input until Reveal, so the dialog beneath it can
    // load unseen.
    Tint->Alpha = 0;
    Tint->InputEnabled = false;
}

void DialogManager::DialogDoneLoading() {
    // _entered holds the last dialog revealed; a repeated report from it removes the loading sign
    // without replaying the entry.
    const bool fresh = _currentDialog && _entered.Get() != _currentDialog.Get();
    if (!fresh) {
        Reveal();
        return;
    }
    // The frame that shows the dialog would otherwise make all its pictures at once.
    if (_preparing == _currentDialog.Get()) return;
    // Marks the preparation as begun, so another report in the meantime does not start a second
    // one.
    _preparing = _currentDialog;
    Engine::Current().Prepare(_currentDialog->GetObject(), PrepareFrames,
                              Weak(*this, [this, dialog = _currentDialog] { _prepared = dialog; }));
}

void DialogManager::Reveal() {
    HideLoading();
    if (Tint) {
        Tint->Alpha = 1;
        Tint->InputEnabled = true;
    }
    if (!_currentDialog || _entered.Get() == _currentDialog.Get()) return;
    _entered = _currentDialog;
    if (_currentDialog->AnimateOnEntry) StartRoutine(EntryAnimation(_currentDialog));
}

Routine DialogManager::EntryAnimation(Ref<BaseDialog<>> dialog) {
    constexpr float duration = 0.6f;
    float t = 0;
    // The curve multiplies the scale the dialog came with, and the last step restores exactly that
    // scale.
    const glm::vec2 start = dialog->GetObject().Scale;
    while (dialog) {
        Object& object = dialog->GetObject();
        // With frames of 0.25 s, t becomes 0.25, 0.5 and 0.75. The third step evaluates the curve
        // at 1.25, and the pass after it sets the final values.
        if (t >= duration) {
            object.Alpha = 1;
            object.Scale = start;
            co_return;
        }
        t += Time().DeltaTime();
        object.Scale = start * DialogEntryAnimation.Evaluate(t / duration);
        const float shown = t;
        co_await NextFrame{};
        // The opacity follows the step before, one frame behind the scale.
        if (dialog) dialog->GetObject().Alpha = DialogAlphaAnimation.Evaluate(shown / duration);
    }
}

void DialogManager::DismissCurretDialog() {
    if (Tint) Tint->SetActive(false);
    if (Loading) Loading->SetActive(false);
    // A dialog closed before it was ready would otherwise leave the flag set and the back key dead.
    IsShowingLoading = false;
    _preparing = _prepared = nullptr;
    if (_currentDialog) {
        _currentDialog->GetObject().Destroy();
        _currentDialog = nullptr;
    }
    // With a request still waiting, nothing is published, as the next Update presents it. The
    // notice also goes out when no dialog was open.
    if (_queue.empty() && !_currentDialog && !IsShowingLoading) {
        EventsManager::Instance().Publish<bool>(NotificationNames::NoDialogQueuedOrShowing, false);
    }
}

void DialogManager::ShowLoading() {
    if (IsShowingLoading) return;
    IsShowingLoading = true;
    if (Loading) Loading->SetActive(true);
}

void DialogManager::HideLoading() {
    if (!IsShowingLoading) return;
    IsShowingLoading = false;
    if (Loading) Loading->SetActive(false);
}

}  // namespace Quimbel

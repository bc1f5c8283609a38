/*
 * Shows a sample text and, on closing, picks the next screen from the session's login state. Start
 * binds the button and reports that loading is done; Close plays the click, dismisses the dialog
 * and then publishes the screen to go to.
 */
#include "core/dialogs/test_screen_dialog.h"

#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

void TestScreenDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _sessionModel = injector.TryGet<SessionModel>();
}

void TestScreenDialog::Start() {
    if (const TestScreenDialogData* data = Data(); data && SampleText) SampleText->SetText(data->SampleText);
    if (CloseButton) CloseButton->OnClick.Add(*this, &TestScreenDialog::Close);
    // The manager put its spinner up when it began loading this scene; nothing else takes it down.
    if (DialogManager::Exists()) DialogManager::Instance().DialogDoneLoading();
}

void TestScreenDialog::Close() {
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
    Dismiss();
    // A missing session counts as an unfinished login, so the player is then sent to the login
    // screen, not the lobby.
    const bool inSession = _sessionModel && _sessionModel->IsLoginFlowFinished;
    EventsManager::Instance().Publish(NotificationNames::GoToScreen,
                                      inSession ? eScreenType::Lobby : eScreenType::Login);
}

}  // namespace Quimbel

/*
 * Two dialogs that lead to the support page through SupportAddress, each using the session and the
 * system bridge taken in Inject. The first takes its texts from its request and closes once
 * support is chosen. The second shows the customer id, lets it be copied, sends the error's origin
 * and message along to support, and can start a logout.
 */
#include "core/dialogs/system/support_dialog.h"

#include <fmt/format.h>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/system/support_address.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "platform/engine/inject/injector.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {

SupportDialogData::SupportDialogData()
    : BaseDialogData(DialogViewType::Support, Quimbel::Priority::Normal, DialogType::UI) {}

// The delegated constructor sets the view type and priority. Texts passed here count as set even
// when they are empty.
SupportDialogData::SupportDialogData(std::string title, std::string content, std::string positiveButtonText,
                                     Action positiveClickCallback)
    : SupportDialogData() {
    TitleText = std::move(title);
    ContentText = std::move(content);
    PositiveButtonText = std::move(positiveButtonText);
    PositiveClickCallback = std::move(positiveClickCallback);
}

void SupportDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _sessionModel = injector.TryGet<SessionModel>();
    _system = injector.TryGet<ISystemBridge>();
}

void SupportDialog::Start() {
    // A missing model counts as not being in a machine, and no spin is stopped.
    if (_screensAndDialogsModel && _screensAndDialogsModel->IsInMachine) StopSpin(false);
    if (const SupportDialogData* data = Data()) {
        // A request with an unset text clears its label, whereas a missing request leaves the
        // labels untouched.
        if (TitleText) TitleText->SetText(data->TitleText.value_or(""));
        if (ContentText) ContentText->SetText(data->ContentText.value_or(""));
        if (PositiveButtonText) PositiveButtonText->SetText(data->PositiveButtonText.value_or(""));
    }
    if (PositiveButton) PositiveButton->OnClick.Add(*this, &SupportDialog::onContactSupport);
    if (NegativeButton) NegativeButton->OnClick.Add(*this, &SupportDialog::Dismiss);
    if (ExitButton) ExitButton->OnClick.Add(*this, &SupportDialog::Dismiss);
    DialogManager::Instance().DialogDoneLoading();
}

void SupportDialog::onContactSupport() {
    // The address needs the session and the bridge opens it, so without either no page opens; the
    // dialog is dismissed all the same.
    if (_system && _sessionModel) _system->OpenAddress(SupportAddress(*_sessionModel));
    DialogManager::Instance().DismissCurretDialog();
}

OopsDialogData::OopsDialogData(std::string origin, std::string error, std::string dialogText)
    : BaseDialogData(DialogViewType::Oops, Quimbel::Priority::Normal, DialogType::UI),
      Text(std::move(dialogText)),
      ErrorMsg(std::move(error)),
      Origin(std::move(origin)) {}

void OopsDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _sessionModel = injector.TryGet<SessionModel>();
    _system = injector.TryGet<ISystemBridge>();
}

void OopsDialog::Start() {
    // Without a session the label keeps the text it was built with.
    if (m_CmsId && _sessionModel) m_CmsId->SetText(_sessionModel->CmsId());
    DialogManager::Instance().DialogDoneLoading();
}

void OopsDialog::RefreshButtonClick() {
    EventsManager::Instance().Publish<std::int32_t>(NotificationNames::LogoutStart, 0);
    CloseButtonClick();
}

void OopsDialog::CloseButtonClick() {
    Dismiss();
}

void OopsDialog::CmsIdClicked() {
    if (m_TooltipAnimator) m_TooltipAnimator->SetTrigger("start");
    // What is copied is the label's own text, so the clipboard gets exactly the id the player
    // sees.
    if (_system && m_CmsId) _system->CopyToClipboard(m_CmsId->Text());
}

void OopsDialog::ContactSupport() {
    const OopsDialogData* data = Data();
    // The message is built from the request, so nothing opens without one. The dialog stays open
    // in either case.
    if (!_system || !_sessionModel || !data) return;
    // An origin "Login" with the error "Timeout" is sent as "Source: Login Message: Timeout".
    _system->OpenAddress(SupportAddress(
        *_sessionModel, fmt::format("Source: {0} Message: {1}", data->Origin, data->ErrorMsg)));
}

}  // namespace Quimbel

/*
 * Runs a one-field address form in which a single validity flag ties typing to sending. Start
 * compiles the pattern and disables the send button; each ValidateEmail call recomputes flag and
 * button from the text. SendEmail passes only while the flag is set, then clears it, swaps the
 * panels and starts the timed exit.
 */
#include "store/rewards/email_subscription_dialog.h"

#include "core/dialogs/dialog_manager.h"
#include "core/helpers/log_helper.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/routines/routine.h"
#include "server/api/api_service.h"

namespace Quimbel {
namespace {

constexpr const char* Placeholder = "Email Address";

Routine LeaveAfter(float seconds, Ref<EmailSubscriptionDialog> dialog) {
    co_await Seconds{seconds};
    // The dialog may be gone once the wait ends, so the handle is tested here and not before it.
    if (dialog) dialog->Dismiss();
}

}  // namespace

void EmailSubscriptionDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _apiService = &injector.Get<ApiService>();
}

void EmailSubscriptionDialog::Start() {
    DialogManager::Instance().DialogDoneLoading();
    EmailRegex = std::regex(R"(^([a-zA-Z0-9_\-\.]+)@([a-zA-Z0-9_\-\.]+)\.([a-zA-Z]{2,5})$)",
                            std::regex::ECMAScript | std::regex::icase | std::regex::optimize);
    if (IncomeText) IncomeText->CharacterLimit = MaxAddressLength;
    if (SendButton) SendButton->SetInteractable(false);
}

void EmailSubscriptionDialog::ValidateEmail(const std::string& text) {
    mailOK = text.size() <= MaxAddressLength && std::regex_match(text, EmailRegex);
    if (SendButton) SendButton->SetInteractable(mailOK);
}

void EmailSubscriptionDialog::TextSelected() {
    if (!firstpick || !IncomeText) return;
    IncomeText->SetText("");
    firstpick = false;
}

void EmailSubscriptionDialog::TextDeselcted() {
    // Text the player has typed is kept; only an emptied field gets the placeholder back.
    if (!IncomeText || !IncomeText->Text().empty()) return;
    IncomeText->SetText(Placeholder);
    firstpick = false;
}

void EmailSubscriptionDialog::SendEmail() {
    if (!mailOK || !IncomeText) return;
    mailOK = false;  // one subscription per form
    LogHelper::Log("SEND EMAIL!!!");
    if (START) START->SetActive(false);
    if (END) END->SetActive(true);
    if (const EmailSubscriptionDialogData* data = Data(); data && _apiService) {
        _apiService->SubscribeEmail(data->CampaingID, IncomeText->Text(), data->UserName);
    }
    StartRoutine(LeaveAfter(3, *this));
}

}  // namespace Quimbel

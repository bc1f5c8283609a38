#pragma once

#include <regex>
#include <string>

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/text_field.h"

namespace Quimbel {

class ApiService;

// A campaign's one-field form: the player types an address, which is checked as it is typed, sends
// it to the gateway and sees a thank-you for three seconds.
class EmailSubscriptionDialog final : public BaseDialog<EmailSubscriptionDialogData> {
public:
    // Longer text is no address and is never handed to the pattern.
    static constexpr std::size_t MaxAddressLength = 254;

    Ref<TextField> IncomeText;
    Ref<Button> SendButton;
    Ref<Label> RewardText;
    Ref<Object> START, END;

    void ValidateEmail(const std::string& text);
    void TextSelected();
    void TextDeselcted();
    void SendEmail();
    bool MailOk() const { return mailOK; }

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    ApiService* _apiService = nullptr;
    std::regex EmailRegex;
    bool firstpick = true;
    bool mailOK = false;
};

}  // namespace Quimbel

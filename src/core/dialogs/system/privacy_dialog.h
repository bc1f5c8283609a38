#pragma once

#include <functional>

#include "core/dialogs/base_dialog.h"
#include "platform/engine/draw/label.h"

namespace Quimbel {

class ISystemBridge;

// The consent to the privacy policy and the terms of use, asked before the first login.
class PrivacyDialogData : public BaseDialogData {
public:
    using Action = std::function<void()>;

    explicit PrivacyDialogData(Action positiveClickCallback);

    // Runs when the player accepts: it records the consent and goes on with the login.
    const Action& PositiveClickCallback() const { return _positiveClickCallback; }

private:
    Action _positiveClickCallback;
};

// The texts are the template's own. Closing without accepting records nothing and runs nothing: the
// request stays as it was, so the login screen can ask with it again.
class PrivacyDialog final : public BaseDialog<PrivacyDialogData> {
public:
    // Set by the template's builder.
    Ref<Label> TitleText, ContentText, PositiveButtonText;

    void onPositiveButtonClick();
    void onExitButtonClick();
    void PrivacyPolicyButtonClick();
    void TermsOfUseButtonClick();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    ISystemBridge* _system = nullptr;
};

}  // namespace Quimbel

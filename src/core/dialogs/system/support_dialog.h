#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/dialogs/base_dialog.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

class ISystemBridge;
class SessionModel;

// A notice that sends the player to the support page with the player's identity, as for a banned
// account.
class SupportDialogData : public BaseDialogData {
public:
    using Action = std::function<void()>;

    SupportDialogData();
    SupportDialogData(std::string title, std::string content, std::string positiveButtonText,
                      Action positiveClickCallback = {});

    std::optional<std::string> TitleText;
    std::optional<std::string> ContentText;
    std::optional<std::string> PositiveButtonText;
    Action PositiveClickCallback;  // kept for the callers; the dialog does not call it
};

class SupportDialog final : public BaseDialog<SupportDialogData> {
public:
    // Set by the template's builder.
    Ref<Label> TitleText, ContentText, PositiveButtonText;
    Ref<Button> PositiveButton, NegativeButton, ExitButton;

    void onContactSupport();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    SessionModel* _sessionModel = nullptr;
    ISystemBridge* _system = nullptr;
};

// An error with the player's customer id, which a tap copies, and a way to support.
class OopsDialogData : public BaseDialogData {
public:
    OopsDialogData(std::string origin, std::string error, std::string dialogText);

    std::string Text;
    std::string ErrorMsg;
    std::string Origin;  // where the error arose
};

class OopsDialog final : public BaseDialog<OopsDialogData> {
public:
    // Set by the template's builder.
    Ref<Label> m_CmsId;
    Ref<Animator> m_TooltipAnimator;  // its trigger "start" shows that the id was copied

    void RefreshButtonClick();
    void CloseButtonClick();
    void CmsIdClicked();
    void ContactSupport();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    SessionModel* _sessionModel = nullptr;
    ISystemBridge* _system = nullptr;
};

}  // namespace Quimbel

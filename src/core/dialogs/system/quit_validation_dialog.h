#pragma once

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/quit_validation_dialog_data.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

class ISystemBridge;

// "Quit the app?": quit, cancel, or close without a sound.
class QuitValidationDialog final : public BaseDialog<QuitValidationDialogData> {
public:
    // Set by the template's builder.
    Ref<Label> TitleText, ContentText, PositiveButtonText, NegativeButtonText;
    Ref<Button> PositiveButton, CancelButton, ExitButton;

    void onPositiveButtonClick();
    void onCancelButtonClick();
    void onExitButtonClick();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    ISystemBridge* _system = nullptr;
};

}  // namespace Quimbel

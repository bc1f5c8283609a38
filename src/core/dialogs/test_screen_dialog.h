#pragma once

#include <string>

#include "core/dialogs/base_dialog.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"

namespace Quimbel {

class SessionModel;

// The request of the test screen: a dialog of the scene kind, shown in the dialog scene.
class TestScreenDialogData final : public BaseDialogData {
public:
    TestScreenDialogData() : BaseDialogData(DialogViewType::TestScreen, Priority::Low, DialogType::Scene) {}

    std::string SampleText;
};

// The dialog scene's panel. The scene is loaded in place of every other one and is handed no request,
// so the label keeps its own text unless one is given; closing leads back to where a player belongs.
class TestScreenDialog final : public BaseDialog<TestScreenDialogData> {
public:
    Ref<Label> SampleText;
    Ref<Button> CloseButton;

    void Close();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    SessionModel* _sessionModel = nullptr;
};

}  // namespace Quimbel

#pragma once

#include <vector>

#include "core/config/game_types.h"
#include "core/dialogs/base_dialog.h"

namespace Quimbel {

// The server environment selector of test builds.
class ConnectionDialogData : public BaseDialogData {
public:
    ConnectionDialogData();
};

class ConnectionDialog final : public BaseDialog<ConnectionDialogData> {
public:
    // Set by the template's builder: one mark per environment, by its value, shown on the choice.
    std::vector<Ref<Object>> ChoiceMarks;

    // The environment list; `choice` is a ServerEnvironment value.
    void OnSelectionChange(int choice);
    // Confirms: stores the choice and announces it.
    void OnSelectEnvironmentClick();

    ServerEnvironment CurrentChoice() const { return m_CurrentUserCoice; }

protected:
    void Start() override;

private:
    void ShowChoice();

    ServerEnvironment m_CurrentUserCoice = ServerEnvironment::Production;
};

}  // namespace Quimbel

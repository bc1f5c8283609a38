/*
 * Lets the user pick a server environment and confirm it. A selection changes only
 * m_CurrentUserCoice and the marks; nothing is stored or announced until the confirming click.
 */
#include "core/dialogs/system/connection_dialog.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/system/dialog_sounds.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

ConnectionDialogData::ConnectionDialogData()
    : BaseDialogData(DialogViewType::Connection, Quimbel::Priority::Normal, DialogType::UI) {}

void ConnectionDialog::Start() {
    // Marks the initial choice before reporting readiness, so the dialog never appears without it.
    ShowChoice();
    DialogManager::Instance().DialogDoneLoading();
}

void ConnectionDialog::OnSelectionChange(int choice) {
    m_CurrentUserCoice = static_cast<ServerEnvironment>(choice);
    log("Selected Environment: " + EnumName(m_CurrentUserCoice));
    ShowChoice();
}

void ConnectionDialog::OnSelectEnvironmentClick() {
    PlayGenericClick();
    Dismiss();
    // Stored before the event is published, so a listener that reads the preference finds the new
    // choice.
    PlayerPrefsHelper::Set(PlayerPrefsKey::ServerEnvironment, static_cast<int>(m_CurrentUserCoice));
    EventsManager::Instance().Publish<bool>(NotificationNames::ServerConnectionSelected, true);
}

void ConnectionDialog::ShowChoice() {
    // Choice 1 activates ChoiceMarks[1] and deactivates the others; a value without a mark leaves
    // them all off.
    for (std::size_t i = 0; i < ChoiceMarks.size(); ++i) {
        if (ChoiceMarks[i])
            ChoiceMarks[i]->SetActive(static_cast<int>(i) == static_cast<int>(m_CurrentUserCoice));
    }
}

}  // namespace Quimbel

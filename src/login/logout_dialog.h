/*
 * Asks for confirmation before a logout. The data class supplies the texts and callbacks, and the
 * dialog class displays them. Cancel is the positive button, so the first callback must be the one
 * for staying; swapped callbacks would log out a player who chose to stay.
 */
#pragma once

#include "core/config/texts_config.h"
#include "core/dialogs/generic_dialog.h"

namespace Quimbel::Dialogs::LogoutDialog {

// The question before a logout: staying is the first answer, and the one the exit button gives.
class LogoutDialogData : public GenericDialogData {
public:
    LogoutDialogData(Action positiveClickCallback, Action negativeClickCallback)
        : GenericDialogData(DialogViewType::Logout) {
        TitleText = std::string(TextsConfig::LogoutTitleText);
        ContentText = std::string(TextsConfig::LogoutContentText);
        PositiveButtonText = std::string(TextsConfig::CancelButtonText);
        NegativeButtonText = std::string(TextsConfig::LogoutButtonText);
        PositiveClickCallback = std::move(positiveClickCallback);
        NegativeClickCallback = std::move(negativeClickCallback);
    }
};

class LogoutDialog final : public GenericDialog<LogoutDialogData> {
protected:
    void Start() override {
        // Fills the dialog before it is reported as loaded.
        setData(ExitButtonBehaviour::AsPositive);
        DialogManager::Instance().DialogDoneLoading();
    }
};

}  // namespace Quimbel::Dialogs::LogoutDialog

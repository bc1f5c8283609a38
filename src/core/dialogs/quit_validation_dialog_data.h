#pragma once

#include <string>

#include "core/config/texts_config.h"
#include "core/dialogs/dialog_data.h"

namespace Quimbel {

// The quit confirmation that the back key asks for in the lobby or before the game-server login.
// Its texts are fixed; only the cancel button's may be changed.
class QuitValidationDialogData : public BaseDialogData {
public:
    QuitValidationDialogData()
        : BaseDialogData(DialogViewType::QuitValidation, Quimbel::Priority::Normal, DialogType::UI) {}

    const std::string& TitleText() const { return _titleText; }
    const std::string& ContentText() const { return _contentText; }
    const std::string& PositiveButtonText() const { return _positiveButtonText; }
    const std::string& NegativeButtonText() const { return _negativeButtonText; }
    void SetNegativeButtonText(std::string text) { _negativeButtonText = std::move(text); }

private:
    std::string _titleText{TextsConfig::QuitValidationTitleText};
    std::string _contentText{TextsConfig::QuitValidationContentText};
    std::string _positiveButtonText{TextsConfig::QuitValidationButtonText};
    std::string _negativeButtonText{TextsConfig::CancelButtonText};
};

}  // namespace Quimbel

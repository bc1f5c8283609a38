#pragma once

#include <string>

#include "core/config/texts_config.h"
#include "core/dialogs/dialog_data.h"

namespace Quimbel {

// The request of the quit confirmation that the back key opens.
class QuitValidationDialogData final : public BaseDialogData {
public:
    QuitValidationDialogData()
        : BaseDialogData(DialogViewType::QuitValidation, Priority::Normal, DialogType::UI),
          TitleText(TextsConfig::QuitValidationTitleText),
          ContentText(TextsConfig::QuitValidationContentText),
          PositiveButtonText(TextsConfig::QuitValidationButtonText),
          NegativeButtonText(TextsConfig::CancelButtonText) {}

    const std::string TitleText;
    const std::string ContentText;
    const std::string PositiveButtonText;
    std::string NegativeButtonText;
};

}  // namespace Quimbel

/*
 * Fills the request records that GenericDialog reads when it starts: one constructor takes the
 * texts and callbacks, the other only a view.
 */
#include "core/dialogs/generic_dialog.h"

namespace Quimbel {

GenericDialogData::GenericDialogData(std::string title, std::string content, std::string positiveButtonText,
                                     Action positiveClickCallback,
                                     std::optional<std::string> negativeButtonText,
                                     Action negativeClickCallback)
    : BaseDialogData(DialogViewType::Generic, Quimbel::Priority::Normal, DialogType::UI),
      TitleText(std::move(title)),
      ContentText(std::move(content)),
      PositiveButtonText(std::move(positiveButtonText)),
      NegativeButtonText(std::move(negativeButtonText)),
      PositiveClickCallback(std::move(positiveClickCallback)),
      NegativeClickCallback(std::move(negativeClickCallback)) {}

// Texts stay unset and callbacks empty. Left so, GenericDialog shows blank labels, hides the
// negative button's parent, and a press merely clicks and dismisses.
GenericDialogData::GenericDialogData(DialogViewType view)
    : BaseDialogData(view, Quimbel::Priority::Normal, DialogType::UI) {}

}  // namespace Quimbel

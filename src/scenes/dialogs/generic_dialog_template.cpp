#include "core/dialogs/generic_dialog.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/kit/kit.h"

namespace Quimbel {

void BuildGenericDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<GenericDialog<>>();
    Object& panel = kit::DialogPanel(root, {.Title = " ", .Size = {660, 480}, .TitleWidth = 470});
    dialog.TitleText = panel.Find("Title/Text")->Get<Label>();
    dialog.ExitButton = panel.Find("Close")->Get<Button>();
    // Every notice, good news or bad, rings the same bell: the words say which it is.
    kit::Emblem(panel, "Emblem", "🔔", {{0, -100}, {150, 150}});

    TextStyle body = kit::Body(30);
    auto& content = kit::Text(panel, "Content", "", body, {{0, 45}, {580, 110}});
    content.Wrap = true;
    dialog.ContentText = content;

    // Each button sits in a holder of its own: the holder is what a single-button dialog hides or moves.
    Object& positive = kit::Node(panel, "PositiveHolder", {{-150, -66}, {250, 84}, {0.5f, 1}});
    dialog.PositiveButton =
        kit::MakeButton(positive, "Positive", {"OK", {{0, 0}, {250, 84}}, kit::ButtonColor::Green});
    dialog.PositiveButtonText = positive.Find("Positive/Label")->Get<Label>();
    Object& negative = kit::Node(panel, "NegativeHolder", {{150, -66}, {250, 84}, {0.5f, 1}});
    dialog.NegativeButton =
        kit::MakeButton(negative, "Negative", {"CANCEL", {{0, 0}, {250, 84}}, kit::ButtonColor::Purple});
    dialog.NegativeButtonText = negative.Find("Negative/Label")->Get<Label>();
}

}  // namespace Quimbel

/*
 * Builds the logout question on the given root: a panel with a title, a waving hand, a text and
 * two answers. The widgets are handed to the LogoutDialog component through its fields, and no
 * click handler is attached along the way.
 */
#include "login/logout_dialog.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/kit/kit.h"

namespace Quimbel {

using Dialogs::LogoutDialog::LogoutDialog;

void BuildLogoutDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<LogoutDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = " ", .Size = {680, 470}, .TitleWidth = 400});
    // Find looks widgets up by name and its result is used at once, so the panel must have been
    // made with its title and close button.
    dialog.TitleText = panel.Find("Title/Text")->Get<Label>();
    dialog.ExitButton = panel.Find("Close")->Get<Button>();
    kit::Emblem(panel, "Art", "👋", {{0, -84}, {140, 140}});

    auto& content = kit::Text(panel, "Content", "", kit::Body(28), {{0, 62}, {560, 100}});
    content.Wrap = true;
    dialog.ContentText = content;

    // The positive slot carries CANCEL and the negative one LOGOUT, so a handler on PositiveButton
    // answers for staying.
    Object& stay = kit::Node(panel, "PositiveHolder", {{-150, -64}, {250, 84}, {0.5f, 1}});
    dialog.PositiveButton =
        kit::MakeButton(stay, "Positive", {"CANCEL", {{0, 0}, {250, 84}}, kit::ButtonColor::Green});
    dialog.PositiveButtonText = stay.Find("Positive/Label")->Get<Label>();
    Object& leave = kit::Node(panel, "NegativeHolder", {{150, -64}, {250, 84}, {0.5f, 1}});
    dialog.NegativeButton =
        kit::MakeButton(leave, "Negative", {"LOGOUT", {{0, 0}, {250, 84}}, kit::ButtonColor::Red});
    dialog.NegativeButtonText = leave.Find("Negative/Label")->Get<Label>();
}

}  // namespace Quimbel

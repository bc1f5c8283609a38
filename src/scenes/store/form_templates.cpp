/*
 * Builds the e-mail form's two views in one panel and connects them to the dialog component. The
 * field reports each change of its text, and its selection and deselection, to the dialog, and the
 * send button calls SendEmail. Both views are made up front and stored as START and END, so moving
 * from one to the other is a matter of which is active.
 */
#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/svg.h"
#include "scenes/store/resting_look.h"
#include "scenes/store/store_templates.h"
#include "store/rewards/email_subscription_dialog.h"

// The e-mail form: a gold envelope, one dark input field and a send button that lights up once the
// address is whole; the thank-you view replaces the form in the same panel.
namespace Quimbel {
namespace {

TextStyle Tinted(TextStyle style, std::uint32_t hex) {
    style.Fill = Color::Hex(hex);
    return style;
}

TextField& InputField(Object& parent, EmailSubscriptionDialog& dialog) {
    Object& box = kit::Panel(parent, "Input", {{0, 40}, {520, 76}}, kit::Tone::Night);
    TextField& field = box.Add<TextField>();
    field.TextLabel = kit::Text(box, "Text", "", Tinted(kit::Body(30), 0xfff2b0), {{0, 0}, {480, 44}});
    // The label covers most of the box, so its input is off and a click on the text goes to the
    // field beneath.
    field.TextLabel->GetObject().InputEnabled = false;
    field.SetText("Email Address");  // before the dialog listens: the template's text is no address
    field.OnValueChanged.Add(dialog, [&dialog](const std::string& text) { dialog.ValidateEmail(text); });
    field.OnSelect.Add(dialog, [&dialog] { dialog.TextSelected(); });
    field.OnDeselect.Add(dialog, [&dialog] { dialog.TextDeselcted(); });
    return field;
}

void FormView(Object& panel, EmailSubscriptionDialog& dialog) {
    // The size of zero is only a start: the stretch on the next line makes the view follow the
    // panel, so its children are placed as if they sat in the panel itself.
    Object& view = kit::Node(panel, "Start", {{0, 0}, {0, 0}});
    view.Stretch = Insets{};
    dialog.START = view;
    kit::Emblem(view, "Emblem", "✉️", {{0, -120}, {140, 140}});
    dialog.RewardText = kit::Text(view, "Reward", "Get our best deals and bonus coins in your mailbox!",
                                  Tinted(kit::Body(26), 0xefe6ff), {{0, -30}, {560, 40}});
    dialog.IncomeText = InputField(view, dialog);
    // The anchor {0.5, 1} ties the button to the middle of the view's lower edge, and -40 lifts it
    // from there, so it keeps its distance from the foot if the panel's height changes.
    dialog.SendButton =
        kit::MakeButton(view, "Send", {"SEND", {{0, -40}, {300, 88}, {0.5f, 1}}, kit::ButtonColor::Green});
    dialog.SendButton->OnClick.Add(dialog, [&dialog] { dialog.SendEmail(); });
    Resting(*dialog.SendButton, "SEND");
}

void ThanksView(Object& panel, EmailSubscriptionDialog& dialog) {
    Object& view = kit::Node(panel, "End", {{0, 0}, {0, 0}});
    view.Stretch = Insets{};
    dialog.END = view;
    kit::Emblem(view, "Emblem", "💌", {{0, -70}, {170, 170}});
    kit::Text(view, "Thanks", "THANK YOU!", kit::Title(56), {{0, 60}, {560, 70}});
    kit::Text(view, "Note", "Watch your mailbox for our next surprise.", Tinted(kit::Body(26), 0xefe6ff),
              {{0, 120}, {560, 40}});
    // Both views fill the same panel, so this one starts inactive or it would lie over the form.
    view.SetActive(false);
}

}  // namespace

void BuildEmailSubscriptionDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<EmailSubscriptionDialog>();
    kit::Shape(root, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.4f)), {{0, 0}, {1100, 760}})
        .GetObject()
        .InputEnabled = false;
    Object& panel = kit::DialogPanel(root, {.Title = "STAY IN TOUCH", .Size = {680, 460}});
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, [&dialog] { dialog.Dismiss(); });
    FormView(panel, dialog);
    ThanksView(panel, dialog);
}

}  // namespace Quimbel

/*
 * Builds the privacy, quit, support and error dialogs from the kit's parts and hands their
 * components the labels and buttons they work with. Parts that the kit makes itself are looked up
 * by path, such as "Title/Text", "Close" or "Label". Those lookups are used without a null check,
 * so the paths must match the names the kit gives. Where the words arrive only with the request,
 * the template leaves the title blank and the text empty.
 */
#include "core/config/texts_config.h"
#include "core/dialogs/system/privacy_dialog.h"
#include "core/dialogs/system/quit_validation_dialog.h"
#include "core/dialogs/system/support_dialog.h"
#include "platform/engine/anim/animator.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/kit/kit.h"

// The dialogs that ask the player something: consent, quitting, support, and the error with the
// player's id.
namespace Quimbel {
namespace {

// One of the two buttons side by side at the foot of a panel. A text size shared by both keeps a long
// label from reading smaller than its neighbour.
Button& Wide(Object& panel, const char* name, const std::string& text, float x, kit::ButtonColor color,
             float textSize = 0) {
    // The buttons are 270 wide. At -140 and 140 they cover -275 to -5 and 5 to 275, which leaves
    // 10 between them; at -150 and 150 the gap is 30.
    return kit::MakeButton(panel, name, {text, {{x, -64}, {270, 86}, {0.5f, 1}}, color, textSize});
}

// "COPIED!" pops up over the id and fades when its trigger "start" is set.
Animator& CopiedTooltip(Object& parent, const kit::Place& place) {
    Object& tip = kit::Node(parent, "Tooltip", place);
    // The tip stays in the scene while it is invisible, so it must not catch taps meant for what
    // lies under it.
    tip.InputEnabled = false;
    kit::Banner(tip, "Bubble", "Copied!", {{0, 0}, place.Size}, kit::ButtonColor::Gold);
    auto& animator = tip.Add<Animator>();
    // Holds the tip at zero alpha between showings.
    animator.AddClip({"Idle", true, 1, {{"", Channel::Alpha, Curve::Constant(0)}}});
    // Fades in within 0.12 seconds, holds until 1.2 and is gone at 1.6. During the first 0.3 it
    // also grows from half size and rises 16 units into place: with a y of 70 it starts at 86.
    animator.AddClip({"Show",
                      false,
                      1.6f,
                      {{"", Channel::Alpha, {{0, 0}, {0.12f, 1}, {1.2f, 1}, {1.6f, 0}}},
                       {"", Channel::Scale, {{0, 0.5f, Ease::OutBack}, {0.3f, 1}}},
                       {"", Channel::Y, {{0, place.At.y + 16, Ease::OutQuad}, {0.3f, place.At.y}}}}});
    animator.AddTransition({"", "Show", Animator::When::Trigger, "start"});
    // Going back to Idle at the end keeps the tip hidden until the trigger is set again.
    animator.AddTransition({"Show", "Idle", Animator::When::End});
    return animator;
}

}  // namespace

void BuildPrivacyDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<PrivacyDialog>();
    Object& panel =
        kit::DialogPanel(root, {.Title = std::string(TextsConfig::PrivacyTitleText), .Size = {680, 500}});
    // The title's label is made inside DialogPanel, so it is fetched by path and handed to the
    // component.
    dialog.TitleText = panel.Find("Title/Text")->Get<Label>();
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, &PrivacyDialog::onExitButtonClick);
    kit::Emblem(panel, "Emblem", "🔐", {{0, -120}, {140, 140}}, Color::Hex(0x9ff0c0, 0.7f));
    // The template words the notice in two even lines.
    dialog.ContentText = kit::Paragraph(panel, "Content", "Please Approve privacy policy\nand terms of use",
                                        {{0, 0}, {580, 70}});

    // The links' words stand clear of their buttons' round ends.
    Object& links = kit::Node(panel, "Links", {{0, 82}, {600, 60}});
    // Each link is 280 wide and stands 148 from the centre, so the pair covers -288 to -8 and 8 to
    // 288, with 16 between them in a row of 600.
    kit::MakeButton(links, "PrivacyPolicy",
                    {"PRIVACY POLICY", {{-148, 0}, {280, 58}}, kit::ButtonColor::Blue, 22})
        .OnClick.Add(dialog, &PrivacyDialog::PrivacyPolicyButtonClick);
    kit::MakeButton(links, "TermsOfUse", {"TERMS OF USE", {{148, 0}, {280, 58}}, kit::ButtonColor::Blue, 22})
        .OnClick.Add(dialog, &PrivacyDialog::TermsOfUseButtonClick);

    Button& approve = kit::MakeButton(
        panel, "Approve", {std::string(TextsConfig::PrivacyButtonText), {{0, -60}, {300, 88}, {0.5f, 1}}});
    approve.OnClick.Add(dialog, &PrivacyDialog::onPositiveButtonClick);
    // The caption is a child of the button named "Label"; the component gets it apart from the
    // button so that it can change the words.
    dialog.PositiveButtonText = approve.GetObject().Find("Label")->Get<Label>();
    kit::Pulse(approve.GetObject(), 0.04f, 1.4f);
}

void BuildQuitValidationDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<QuitValidationDialog>();
    // The blank title holds the place of words set later through TitleText, and TitleWidth
    // reserves the room for them in advance.
    Object& panel = kit::DialogPanel(root, {.Title = " ", .Size = {620, 450}, .TitleWidth = 400});
    dialog.TitleText = panel.Find("Title/Text")->Get<Label>();
    // No click is tied in this template, unlike in the privacy one. The close, quit and cancel
    // buttons are handed to the component, which has to give them their actions.
    dialog.ExitButton = panel.Find("Close")->Get<Button>();
    kit::Emblem(panel, "Emblem", "👋", {{0, -85}, {150, 150}});
    dialog.ContentText = kit::Paragraph(panel, "Content", "", {{0, 40}, {540, 80}});
    dialog.PositiveButton = Wide(panel, "Quit", "QUIT", -140, kit::ButtonColor::Red);
    dialog.PositiveButtonText = panel.Find("Quit/Label")->Get<Label>();
    dialog.CancelButton = Wide(panel, "Cancel", "CANCEL", 140, kit::ButtonColor::Green);
    dialog.NegativeButtonText = panel.Find("Cancel/Label")->Get<Label>();
}

void BuildSupportDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<SupportDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = " ", .Size = {700, 500}, .TitleWidth = 480});
    dialog.TitleText = panel.Find("Title/Text")->Get<Label>();
    dialog.ExitButton = panel.Find("Close")->Get<Button>();
    kit::Emblem(panel, "Emblem", "🎧", {{0, -115}, {140, 140}}, Color::Hex(0x7fd8ff, 0.7f));
    dialog.ContentText = kit::Paragraph(panel, "Content", "", {{0, 40}, {620, 120}}, 27);
    // The button's text comes with the request and may be long ("Contact Support"): both buttons take
    // the size at which the longest fits, so that the two read alike.
    constexpr float ButtonText = 29;
    dialog.PositiveButton = Wide(panel, "Contact", std::string(TextsConfig::SupportButtonText), -150,
                                 kit::ButtonColor::Blue, ButtonText);
    dialog.PositiveButtonText = panel.Find("Contact/Label")->Get<Label>();
    // Only the button is handed over here, not its label as with the positive one, so the
    // template's "CLOSE" is the caption to keep in mind when the wording changes.
    dialog.NegativeButton = Wide(panel, "Negative", "CLOSE", 150, kit::ButtonColor::Purple, ButtonText);
}

void BuildOopsDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<OopsDialog>();
    // The title and the text are fixed, so neither label is handed to the component. Only the
    // player's id and the tooltip change at run time.
    Object& panel = kit::DialogPanel(root, {.Title = "Oops!", .Size = {680, 530}, .TitleWidth = 360});
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, &OopsDialog::CloseButtonClick);
    kit::Emblem(panel, "Emblem", "🙈", {{0, -140}, {140, 140}}, Color::Hex(0xff8fb0, 0.7f));
    kit::Paragraph(panel, "Content",
                   "Something went wrong on our side.\nYour player ID, if support asks for it:",
                   {{0, -20}, {600, 84}}, 27);

    Object& id = kit::Panel(panel, "PlayerId", {{-30, 70}, {340, 72}}, kit::Tone::Night);
    // The whole box works as the button. The label and the copy symbol on it have their input
    // turned off so that a tap on either still reaches it.
    id.Add<Button>().OnClick.Add(dialog, &OopsDialog::CmsIdClicked);
    // Empty here; the component has to write the id through m_CmsId.
    dialog.m_CmsId = kit::Text(id, "Id", "", kit::Money(38), {{-22, -2}, {250, 54}});
    dialog.m_CmsId->GetObject().InputEnabled = false;
    kit::Symbol(id, "Copy", "📋", {{130, 0}, {48, 48}}).GetObject().InputEnabled = false;
    // Added to the panel rather than to the id box, so its offset counts from the panel's centre.
    // The box covers -200 to 140 and the tip 157 to 307, which puts it just to the right at the
    // same height.
    dialog.m_TooltipAnimator = CopiedTooltip(panel, {{232, 70}, {150, 54}});

    Wide(panel, "Refresh", "REFRESH", -150, kit::ButtonColor::Green)
        .OnClick.Add(dialog, &OopsDialog::RefreshButtonClick);
    Wide(panel, "Support", "SUPPORT", 150, kit::ButtonColor::Blue)
        .OnClick.Add(dialog, &OopsDialog::ContactSupport);
}

}  // namespace Quimbel

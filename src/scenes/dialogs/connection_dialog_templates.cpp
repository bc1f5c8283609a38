/*
 * Builds four dialogs from the kit's parts. Each function stretches the root, adds the dialog's
 * component, lays out a panel, and ties the buttons to the component's methods. The component
 * comes first because the click handlers need a reference to it; labels and objects that it
 * changes later are stored in its fields. All four panels are made without a close button, so the
 * player goes on through the buttons laid out here.
 */
#include "core/dialogs/system/connection_dialog.h"
#include "core/dialogs/system/kicked_dialog.h"
#include "core/dialogs/system/under_maintenance_dialog.h"
#include "core/dialogs/system/update_dialogs.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/kit/kit.h"

// The dialogs that stop the game when it cannot go on as usual: kicked, maintenance, forced update,
// and the server selector of test builds.
namespace Quimbel {
void BuildKickedDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<KickedDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "DISCONNECTED", .Size = {640, 470}, .Close = false});
    // Offsets count from the panel's centre and y grows downward: the emblem at -95 stands above
    // the middle and the message at 40 below it. The button's {0.5f, 1} ties it to the middle of
    // the bottom edge instead, so its -72 is measured up from there and holds if the panel's
    // height changes.
    kit::Emblem(panel, "Emblem", "🔌", {{0, -95}, {170, 170}}, Color::Hex(0x7fd8ff, 0.75f));
    kit::Paragraph(panel, "Message",
                   "You were disconnected from the game.\nTap RELOAD to jump right back in!",
                   {{0, 40}, {560, 96}});
    kit::MakeButton(panel, "Reload", {"RELOAD", {{0, -72}, {290, 90}, {0.5f, 1}}, kit::ButtonColor::Green})
        .OnClick.Add(dialog, &KickedDialog::Reload);
}

void BuildUnderMaintenanceDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<UnderMaintenanceDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "MAINTENANCE", .Size = {700, 520}, .Close = false});
    // The art, the words and the countdown stand as one column between the title and the button, so
    // that without an end time the column closes up round its middle instead of leaving a hole.
    Object& stack = kit::Stack(panel, "Content", {{0, -26}, {620, 340}}, 10);
    // The stack places its children one under another in the order they are made, so they give
    // only sizes and leave their offsets at zero. Heights of 130, 80 and 96 with two gaps of 10
    // come to 326, which fits the stack's 340.
    Object& emblem = kit::Emblem(stack, "Emblem", "🛠", {{0, 0}, {130, 130}}, Color::Hex(0xffb347, 0.75f));
    kit::Spin(
        kit::Shape(emblem, "Gear", Svg::Sparkle(48, Color::Hex(0xfff2b0)), {{52, 41}, {38, 38}}).GetObject(),
        90);
    dialog.MessageText =
        kit::Paragraph(stack, "Message", UnderMaintenanceDialog::CountdownText, {{0, 0}, {600, 80}});
    // The hourglass sits inside the box, so that the two are centred together.
    Object& timer = kit::Panel(stack, "Timer", {{0, 0}, {400, 96}}, kit::Tone::Night);
    TextStyle digits = kit::Title(70);
    digits.Face = FontFace::Black;
    dialog.TimerText = kit::Text(timer, "Time", "00:00:00", digits, {{32, -2}, {290, 80}});
    // The symbol is 64 wide and covers -182 to -118, while the digits cover -113 to 177, so they
    // stay 5 apart inside a box that reaches from -200 to 200.
    kit::Symbol(timer, "Clock", "⏳", {{-150, 0}, {64, 64}});
    kit::Pulse(timer, 0.03f, 1.0f);
    // The component gets the whole box, so digits and hourglass can be hidden together.
    dialog.TimerObj = timer;

    kit::MakeButton(panel, "TryAgain",
                    {"TRY AGAIN", {{0, -58}, {300, 88}, {0.5f, 1}}, kit::ButtonColor::Green})
        .OnClick.Add(dialog, &UnderMaintenanceDialog::OnTryAgain);
}

void BuildForceUpdateDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<ForceUpdateDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "UPDATE NEEDED", .Size = {640, 470}, .Close = false});
    kit::Emblem(panel, "Emblem", "🚀", {{0, -95}, {170, 170}});
    auto& burst = kit::Burst(panel, "Sparkles", {{0, -95}, {40, 40}}, false);
    burst.Rate = 6;
    // So long a duration keeps the sparkles coming for as long as the dialog is likely to stay up.
    burst.Duration = 1e6f;
    burst.Count = 14;
    burst.Gravity = 300;
    kit::Paragraph(panel, "Message",
                   "A brand-new version of Lumora is here!\nUpdate now to keep on spinning.",
                   {{0, 40}, {560, 96}});
    kit::MakeButton(panel, "Update", {"UPDATE", {{0, -72}, {290, 90}, {0.5f, 1}}, kit::ButtonColor::Green})
        .OnClick.Add(dialog, &ForceUpdateDialog::OpenStoreUpdate);
}

void BuildConnectionDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<ConnectionDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "SERVER", .Size = {600, 520}, .Close = false});
    kit::Emblem(panel, "Emblem", "🌐", {{0, -145}, {120, 120}}, Color::Hex(0x7fd8ff, 0.7f));
    const struct {
        const char* Name;
        const char* Text;
        ServerEnvironment Value;
    } choices[] = {{"Stage", "STAGE", ServerEnvironment::Stage},
                   {"Production", "PRODUCTION", ServerEnvironment::Production}};
    // Sized before the loop because the marks are stored by the environment's enum value, not by
    // position in choices. Each value must therefore be below the number of choices; a new
    // environment needs an entry above and a value that fits.
    dialog.ChoiceMarks.resize(std::size(choices));
    for (int i = 0; i < static_cast<int>(std::size(choices)); ++i) {
        const auto& choice = choices[i];
        // The options stand 92 apart, at -30 and 62. Being 76 tall, they leave a gap of 16.
        Button& option = kit::MakeButton(
            panel, choice.Name, {choice.Text, {{0, -30 + i * 92.0f}, {400, 76}}, kit::ButtonColor::Purple});
        // Copied into the handler by value, since choices is a local array that is gone by the
        // time the option is tapped.
        const int value = static_cast<int>(choice.Value);
        option.OnClick.Add(dialog, [&dialog, value] { dialog.OnSelectionChange(value); });
        Label& mark = kit::Symbol(option.GetObject(), "Mark", "✅", {{-166, 0}, {48, 48}});
        // The mark lies on top of the option, so it must let taps through to the button beneath.
        mark.GetObject().InputEnabled = false;
        dialog.ChoiceMarks[value] = mark.GetObject();
    }
    kit::MakeButton(panel, "Connect", {"CONNECT", {{0, -64}, {280, 86}, {0.5f, 1}}, kit::ButtonColor::Green})
        .OnClick.Add(dialog, &ConnectionDialog::OnSelectEnvironmentClick);
}

}  // namespace Quimbel

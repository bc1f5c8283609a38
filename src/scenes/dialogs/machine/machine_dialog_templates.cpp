/*
 * Builds the idle prompt, the welcome back, the paytable and the bet rooms, and registers these
 * and the three win dialogs by name. Each builder here stretches the root, adds the dialog's
 * component, and draws a panel on the root. It then points the buttons' clicks at the component
 * and stores in its fields the widgets that the dialog needs to reach later. Room and Arrow make
 * the parts that repeat within a dialog.
 */
#include "scenes/dialogs/machine/machine_dialog_templates.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/kit/emoji_text.h"
#include "scenes/kit/kit.h"
#include "slots/dialogs/idle_dialogs.h"
#include "slots/dialogs/paytable_dialogs.h"

// The machine's questions and pages: the idle prompt, the welcome back, the paytable and the bet rooms.
namespace Quimbel {
namespace {

// One bet room: its symbol, name and range, and the button that opens it.
Button& Room(Object& parent, const std::string& name, const std::string& title, const std::string& emoji,
             float x, Ref<Label>& min, Ref<Label>& max) {
    // Rooms are 250 wide and stand 280 apart, which leaves 30 between neighbours; a wider room
    // needs a wider step in the calls below.
    Object& room = kit::Panel(parent, name, {{x, 20}, {250, 330}}, kit::Tone::Night);
    kit::Emblem(room, "Emblem", emoji, {{0, -92}, {110, 110}});
    kit::Text(room, "Title", title, kit::Heading(28), {{0, -16}, {220, 40}});
    TextStyle range = kit::Body(22);
    range.Fill = kit::Colors::GoldLight;
    kit::Text(room, "MinLabel", "MIN BET", range, {{0, 24}, {220, 28}});
    // min and max are out parameters: both amounts start empty, and the caller's references are
    // set to these labels so that the dialog can write the amounts.
    min = kit::Text(room, "Min", "", kit::Money(30), {{0, 54}, {220, 36}});
    kit::Text(room, "MaxLabel", "MAX BET", range, {{0, 88}, {220, 28}});
    max = kit::Text(room, "Max", "", kit::Money(30), {{0, 118}, {220, 36}});
    return kit::MakeButton(room, "Play", {"PLAY", {{0, 34}, {190, 70}, {0.5f, 1}}, kit::ButtonColor::Green});
}

// The button has an empty caption and carries its arrow as a separate symbol. The symbol takes no
// input, so a press on it reaches the button beneath.
Button& Arrow(Object& panel, const std::string& name, const std::string& emoji, float x) {
    Button& button = kit::MakeButton(panel, name, {"", {{x, 20}, {76, 110}}, kit::ButtonColor::Gold});
    kit::Symbol(button.GetObject(), "Arrow", emoji, {{0, -4}, {52, 52}}).GetObject().InputEnabled = false;
    return button;
}

}  // namespace

// Close, SPIN NOW and LOBBY each call a handler of their own on the dialog, so the three ways out
// can end differently.
void BuildStillPlayingDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<StillPlayingDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "STILL THERE?", .Size = {640, 480}});
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, &StillPlayingDialog::OnCloseButton);
    kit::Emblem(panel, "Emblem", "⏰", {{0, -105}, {150, 150}}, Color::Hex(0x7fd8ff, 0.7f));
    kit::Paragraph(panel, "Message", "Are you still playing?\nSpin now to keep your seat at the machine!",
                   {{0, 30}, {560, 96}});
    Button& spin = kit::MakeButton(
        panel, "SpinNow", {"SPIN NOW", {{-140, -72}, {250, 88}, {0.5f, 1}}, kit::ButtonColor::Green});
    spin.OnClick.Add(dialog, &StillPlayingDialog::OnSpinNowButtonClick);
    spin.GetObject().SetActive(false);  // shown once the prompt is up
    // The field takes the object, not the Button on it, because what has to change later is
    // whether the object is active. Until then, LOBBY and the close button are the answers on
    // offer.
    dialog.SpinButton = spin.GetObject();
    kit::Pulse(spin.GetObject(), 0.04f, 1.2f);
    kit::MakeButton(panel, "Lobby", {"LOBBY", {{140, -72}, {250, 88}, {0.5f, 1}}, kit::ButtonColor::Purple})
        .OnClick.Add(dialog, &StillPlayingDialog::OnLobbyButtonClick);
}

// Closing only dismisses the dialog, while PLAY AGAIN goes through the dialog's reconnect handler.
void BuildWelcomeBackDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<WelcomeBackDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "WELCOME BACK!", .Size = {640, 470}, .TitleWidth = 440});
    // `dialog` is itself a reference, so the capture refers to the component and not to a local of
    // this builder. It stays valid after the builder returns, for as long as the component lives.
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, [&dialog] { dialog.Dismiss(); });
    kit::Emblem(panel, "Emblem", "🎰", {{0, -100}, {160, 160}});
    kit::Paragraph(panel, "Message",
                   "You were away for a while, so we kept\nyour machine warm. Jump back in?",
                   {{0, 36}, {560, 96}});
    Button& play = kit::MakeButton(panel, "Reconnect",
                                   {"PLAY AGAIN", {{0, -72}, {300, 90}, {0.5f, 1}}, kit::ButtonColor::Green});
    play.OnClick.Add(dialog, &WelcomeBackDialog::OnReconnectClick);
    kit::Pulse(play.GetObject(), 0.04f, 1.4f);
}

// One frame serves all pages: the title and text start empty, and the dialog holds them, the
// picture and both arrows through its fields.
void BuildPaytableDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<PaytableDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "PAYTABLE", .Size = {880, 560}});
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, &PaytableDialog::ClosePaytable);
    Object& opening = kit::PictureFrame(panel, "Page", {{0, 20}, {680, 420}}, 12);
    Image& page =
        kit::FullScreen(opening, "Background")
            .Add<Image>(Sprite::Document(Svg::Backdrop({680, 420}, kit::Colors::Violet, kit::Colors::Night,
                                                       Color::Hex(0xffd24a, 0.2f), 3)));
    // Contain shows a page's picture whole, even when its shape differs from the frame's.
    page.Fit = ImageFit::Contain;
    dialog.Background = page;
    TextStyle title = kit::Title(60);
    dialog.PageTitle = kit::Text(opening, "Title", "", title, {{0, -140}, {620, 80}});
    // Page texts mix symbols with words, so this one goes through EmojiText, which starts a new
    // line when the next piece would pass the width of 600.
    dialog.PageText = kit::EmojiText(opening, "Text", "", kit::Body(34), {{0, 50}, {600, 220}});
    // An arrow 76 wide at 390 spans 352 to 428 from the centre: clear of the page, which ends at
    // 340, and inside the panel's edge at 440.
    dialog.PrevButton = Arrow(panel, "Prev", "◀️", -390);
    dialog.PrevButton->OnClick.Add(dialog, &PaytableDialog::OnPrev);
    dialog.NextButton = Arrow(panel, "Next", "▶️", 390);
    dialog.NextButton->OnClick.Add(dialog, &PaytableDialog::OnNext);
}

void BuildBetsSelectionDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<BetsSelectionDialog>();
    Object& panel = kit::DialogPanel(root, {.Title = "CHOOSE YOUR ROOM", .Size = {900, 520}});
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, [&dialog] { dialog.Dismiss(); });
    // Each call also sets the room's two amount labels. The image fields get the PLAY button that
    // Room returns, not the room's panel, which is why clicks can be attached to them below.
    dialog.imageBeginner =
        Room(panel, "Beginner", "BEGINNER", "🪙", -280, dialog.minBeginner, dialog.maxBeginner);
    dialog.imageHigh = Room(panel, "High", "HIGH ROLLER", "💰", 0, dialog.minHigh, dialog.maxHigh);
    dialog.imageBest = Room(panel, "Best", "VIP", "💎", 280, dialog.minBest, dialog.maxBest);
    // The numbers follow the rooms from left to right: 0 for beginner, 1 for high roller, 2 for
    // VIP. MachineSelected learns the choice from this number alone, so it must stay matched to
    // its room.
    dialog.imageBeginner->OnClick.Add(dialog, [&dialog] { dialog.MachineSelected(0); });
    dialog.imageHigh->OnClick.Add(dialog, [&dialog] { dialog.MachineSelected(1); });
    dialog.imageBest->OnClick.Add(dialog, [&dialog] { dialog.MachineSelected(2); });
}

// The names are the keys the templates are found by, and need not match the builders: the bet
// rooms are "BetSelectDialog", though BuildBetsSelectionDialog makes them. Renaming a builder is
// free, but renaming a key also means changing the view's name.
void RegisterMachineDialogs(Scenes& scenes) {
    scenes.RegisterTemplate("BigWinDialog", BuildBigWinDialog);
    scenes.RegisterTemplate("JackpotDialog", BuildJackpotDialog);
    scenes.RegisterTemplate("FreeSpinSummaryDialog", BuildFreeSpinSummaryDialog);
    scenes.RegisterTemplate("StillPlayingDialog", BuildStillPlayingDialog);
    scenes.RegisterTemplate("WelcomeBackDialog", BuildWelcomeBackDialog);
    scenes.RegisterTemplate("PaytableDialog", BuildPaytableDialog);
    scenes.RegisterTemplate("BetSelectDialog", BuildBetsSelectionDialog);
}

}  // namespace Quimbel

// The bet panel along the bottom of the machine.
#include "core/widgets/number_animator.h"
#include "scenes/kit/kit.h"
#include "scenes/machines/machine_parts.h"
#include "slots/bets/auto_spin_lamp.h"
#include "slots/bets/bet_manager.h"
#include "slots/bets/hold_button.h"
#include "slots/machine/base_machine_manager.h"
#include "slots/reels/spin_manager.h"

namespace Quimbel::MachineLook {
namespace {

// The band is set by insets, not by a size, so it comes out `height` tall only under a parent 720
// units high. The bet bar passes 108 and false: 612 units stay open above it and none below.
Object& Strip(Object& parent, const std::string& name, float height, bool top, const Palette& palette) {
    Object& strip = parent.AddChild(name);
    strip.Stretch = Insets{0, top ? 0 : 720 - height, 0, top ? 720 - height : 0};
    strip.HitTarget = true;
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(palette.BackdropTop, palette.BackdropBottom);
    look.Frame = {{0, Color::Hex(0xfff2b0)}, {1, Color::Hex(0xa8661a)}};
    look.FrameWidth = 4;
    look.Radius = 0;
    look.Gloss = 0.12f;
    strip.Add<Image>(Sprite::Document(Svg::Panel({1560, height}, look)));
    return strip;
}

Object& Box(Object& parent, const std::string& name, const kit::Place& place) {
    Object& box = kit::Node(parent, name, place);
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x1c0b2e), Color::Hex(0x0b0416));
    look.Frame = {{0, Color::Hex(0xfff2b0)}, {1, Color::Hex(0xa8661a)}};
    look.FrameWidth = 3;
    look.Radius = 16;
    look.Gloss = 0.08f;
    box.Add<Image>(Sprite::Document(Svg::Panel(place.Size, look)));
    return box;
}

// Each of these nodes is named "Caption", so one that has to be told apart is renamed by its
// builder, as the free-spin count is.
Label& Caption(Object& parent, const std::string& text, glm::vec2 at, float width) {
    TextStyle style = kit::Heading(17);
    style.Fill = Color::Hex(0xfff2b0);
    return kit::Text(parent, "Caption", text, style, {at, {width, 22}});
}

// The height in `size` is also the text size: 38 gives the win totals, 32 the bet. The text starts
// empty and is filled in later through the reference handed on.
Label& Amount(Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
    TextStyle style = kit::Money(size.y);
    return kit::Text(parent, name, "", style, {at, size});
}

// Regular and free-spin readouts lie on the same spot, so only one group should be active at a
// time. The scene builder finds both by path, such as "BottomBar/Win/Regular", so the node names
// here must match it.
void WinBox(Object& bar, SpinManager& reels) {
    Object& win = Box(bar, "Win", {{-82, 4}, {236, 86}});
    Object& regular = kit::Node(win, "Regular", {{0, 0}, {236, 86}});
    Caption(regular, "WIN", {0, -27}, 200);
    Label& total = Amount(regular, "Total", {0, 10}, {212, 38});
    total.GetObject().Add<NumberAnimator>();
    reels.TotalWinText = total;
    Object& free = kit::Node(win, "FreeSpins", {{0, 0}, {236, 86}});
    Label& count = Caption(free, "FREE SPINS", {0, -27}, 200);
    count.GetObject().SetName("Count");
    reels.FreeSpinText = count;
    reels.FreeSpinWinText = Amount(free, "Total", {0, 10}, {212, 38});
    free.SetActive(false);
}

// `at` counts from the parent's left edge at mid-height. In the 260-wide bet group, centres at 28
// and 232 put the buttons on 0 to 56 and 204 to 260, with the total's box on 60 to 200 between
// them.
Button& Round(Object& parent, const std::string& name, const std::string& text, glm::vec2 at,
              kit::ButtonColor color) {
    return kit::MakeButton(parent, name, {text, {at, {56, 56}, {0, 0.5f}}, color, 34});
}

}  // namespace

// The handlers keep references to the bet manager and the controller, so both must still exist
// when a button is pressed. The caller stores the returned manager in the controller.
BetManager& BetPanel(Object& parent, SpinManager& reels, BaseMachineManager& controller,
                     const Palette& palette) {
    Object& bar = Strip(parent, "BottomBar", 108, false, palette);
    auto& bets = bar.Add<BetManager>();

    Object& betGroup = kit::Node(bar, "Bet", {{16, 4}, {260, 86}, {0, 0.5f}});
    betGroup.Pivot = {0, 0.5f};
    bets.LowerBetButton = Round(betGroup, "Lower", "-", {28, 0}, kit::ButtonColor::Blue);
    Object& betBox = Box(betGroup, "Total", {{60, 0}, {140, 78}, {0, 0.5f}});
    betBox.Pivot = {0, 0.5f};
    Caption(betBox, "TOTAL BET", {0, -22}, 124);
    bets.BetText = Amount(betBox, "Amount", {0, 10}, {126, 32});
    bets.RaiseBetButton = Round(betGroup, "Raise", "+", {232, 0}, kit::ButtonColor::Blue);
    bets.LowerBetButton->OnClick.Add(bets, [&bets] { bets.LowerBet(); });
    bets.RaiseBetButton->OnClick.Add(bets, [&bets] { bets.RaiseBet(); });

    WinBox(bar, reels);

    Object& buttons = kit::Node(bar, "Buttons", {{-14, 4}, {380, 90}, {1, 0.5f}});
    buttons.Pivot = {1, 0.5f};
    bets.MaxBetButton =
        kit::MakeButton(buttons, "MaxBet", {"MAX BET", {{-136, 0}, {104, 64}}, kit::ButtonColor::Red, 22});
    Button& autoSpin =
        kit::MakeButton(buttons, "Auto", {"AUTO", {{-28, 0}, {88, 64}}, kit::ButtonColor::Blue, 24});
    bets.SpinButton =
        kit::MakeButton(buttons, "Spin", {"SPIN", {{104, 0}, {164, 84}}, kit::ButtonColor::Green, 46});
    // Stop has exactly the place and size of Spin, so the two take turns there, and it starts
    // hidden.
    bets.StopButton =
        kit::MakeButton(buttons, "Stop", {"STOP", {{104, 0}, {164, 84}}, kit::ButtonColor::Red, 46});
    bets.StopButton->GetObject().SetActive(false);
    bets.StopButton->GetObject().PrepareHidden = true;

    // Presses on Spin are handled through this component: a click asks for one spin, a hold starts
    // auto-spin.
    auto& hold = bets.SpinButton->GetObject().Add<HoldButton>();
    hold.OnClick.Add(controller, [&controller] { controller.OnSpinRequest(false); });
    hold.OnHoldClick.Add(controller, [&controller] { controller.OnAutoSpin(); });
    bets.MaxBetButton->OnClick.Add(controller, [&controller] { controller.OnSpinRequest(true); });
    bets.StopButton->OnClick.Add(controller, [&controller] { controller.OnStopSpin(false); });
    // Lit while auto-spin runs: a glow behind the button and an "ON" lamp on its corner.
    Object& glow =
        kit::Shape(buttons, "AutoGlow", Svg::Glow(150, palette.Glow.WithAlpha(0.9f)), {{-28, 0}, {150, 120}})
            .GetObject();
    // The glow was added last and would cover the button; taking the button's index moves it
    // behind.
    glow.SetSiblingIndex(autoSpin.GetObject().SiblingIndex());
    Object& lamp = kit::Panel(autoSpin.GetObject(), "Lamp", {{34, -30}, {44, 26}}, kit::Tone::Gold);
    kit::Text(lamp, "On", "ON", kit::Heading(16), {{0, 0}, {40, 22}});
    kit::Pulse(lamp, 0.1f, 0.8f);
    auto& lampOn = autoSpin.GetObject().Add<AutoSpinLamp>();
    for (Object* lit : {&glow, &lamp}) {
        // The glow spans -103 to 47 across, overlapping Max Bet and Spin, and the lamp overlaps
        // Auto, so neither may take their presses.
        lit->InputEnabled = false;
        lit->SetActive(false);
        lit->PrepareHidden = true;
        lampOn.Lit.emplace_back(*lit);
    }
    // Asking the controller keeps the lamp right whether auto-spin began here or by holding Spin.
    lampOn.IsOn = [&controller] { return controller.AutoSpin(); };
    autoSpin.OnClick.Add(controller, [&controller] {
        if (controller.AutoSpin())
            controller.StopAutoSpin();
        else
            controller.OnAutoSpin();
    });
    return bets;
}

}  // namespace Quimbel::MachineLook

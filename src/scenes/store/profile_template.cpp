/*
 * Builds the profile dialog's object tree under the given root and stores references to its parts
 * in the PlayerProfileDialog component. That component is added before the rest, because Portrait
 * and Figures fill its fields as they create shapes and labels. Values such as the name, balances
 * and spins start as empty texts for the dialog to set, while the frame and the medal start in the
 * look of the lowest tier. Clicks go straight to the dialog's own methods.
 */
#include <fmt/format.h>

#include "core/widgets/masked_slider.h"
#include "platform/engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/svg.h"
#include "scenes/store/resting_look.h"
#include "scenes/store/store_templates.h"
#include "scenes/store/vip_tiers.h"
#include "store/rewards/player_profile_dialog.h"

// The player's card: the picture in a ring of the VIP tier's colour with the medal under it on the
// left, the balances and the level on the right, the two shortcuts along the bottom.
namespace Quimbel {
namespace {

using StoreLook::Tier;
using StoreLook::Tiers;

// Both strokes run along radius 92. The dark one is 16 wide and covers 84 to 100, just reaching
// the edge of the 200 box; the coloured one covers 87 to 97, which leaves a dark rim of 3 on
// either side. The text is a format string, so a literal brace added to the SVG has to be doubled.
std::string Ring(const char* hex) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)"
        R"(<circle cx="100" cy="100" r="92" fill="none" stroke="#2a0f3d" stroke-width="16"/>)"
        R"(<circle cx="100" cy="100" r="92" fill="none" stroke="{}" stroke-width="10"/></svg>)",
        hex);
}

std::string Avatar() {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">)"
           R"(<circle cx="100" cy="100" r="92" fill="#3b1470"/><circle cx="100" cy="80" r="34" fill="#b9a3e0"/>)"
           R"(<path d="M40 168 Q100 96 160 168 Z" fill="#b9a3e0"/></svg>)";
}

TextStyle Tinted(TextStyle style, std::uint32_t hex) {
    style.Fill = Color::Hex(hex);
    return style;
}

void Portrait(Object& panel, PlayerProfileDialog& dialog) {
    Object& left = kit::Node(panel, "Portrait", {{-230, -6}, {240, 360}});
    // The picture and the frame share a centre but not a size: at 170 the disc's radius is 78.2,
    // and at 190 the ring's inner edge is at 79.8, so the ring surrounds the picture without
    // covering it. Change the two sizes together.
    dialog.DynamicImage = kit::Shape(left, "Picture", Avatar(), {{0, -80}, {170, 170}});
    dialog.UserFrame = kit::Shape(left, "Frame", Ring(Tiers[0].Hex), {{0, -80}, {190, 190}});
    dialog.UserName = kit::Text(left, "Name", "", kit::Heading(30), {{0, 30}, {240, 40}});
    dialog.VipMedal =
        kit::Shape(left, "Medal", Svg::Ball(70, Color::Hex(Tiers[0].Colour)), {{-60, 100}, {64, 64}});
    kit::Symbol(dialog.VipMedal->GetObject(), "Crown", "👑", {{0, -2}, {36, 36}});
    dialog.MedalText =
        kit::Text(left, "Tier", "", Tinted(kit::Heading(26), 0xfff2b0), {{30, 100}, {150, 36}});
    // The three lists grow in step, one entry per tier, so a single index gives the frame, medal
    // and name of the same tier: index 3 is GOLD in each of them.
    for (const Tier& tier : Tiers) {
        dialog.userpicFrames.push_back(Sprite::Document(Ring(tier.Hex)));
        dialog.medals.push_back(Sprite::Document(Svg::Ball(70, Color::Hex(tier.Colour))));
        dialog.medalNames.push_back(tier.Name);
    }
}

// Returns the value label alone, since the caption never changes. The row's panel can still be
// found in the column by `name`.
Ref<Label> Row(Object& column, const std::string& name, const std::string& caption, float y) {
    Object& row = kit::Panel(column, name, {{0, y}, {380, 64}}, kit::Tone::Night);
    kit::Text(row, "Caption", caption, Tinted(kit::Body(20), 0xd8c8ff), {{-100, 0}, {160, 30}});
    return kit::Text(row, "Value", "", kit::Money(30), {{80, 0}, {200, 40}});
}

void Figures(Object& panel, PlayerProfileDialog& dialog) {
    Object& right = kit::Node(panel, "Figures", {{150, -16}, {380, 320}});
    dialog.CurrentBalance = Row(right, "Balance", "BALANCE", -120);
    // The balance makes room for the "+" inside its box.
    dialog.CurrentBalance->GetObject().Position.x = 50;
    // Centred on 50 and 170 wide, the value now ends at 135. The button's centre is 28 in from the
    // row's right edge at 190, so it starts at 140 and the two don't touch.
    dialog.CurrentBalance->GetObject().Size.x = 170;
    // The lookup depends on the name given to Row above; rename one and the other has to follow.
    Button& plus = kit::MakeButton(*right.Find("Balance"), "Plus",
                                   {"+", {{-28, 0}, {44, 44}, {1, 0.5f}}, kit::ButtonColor::Green});
    plus.OnClick.Add(dialog, [&dialog] { dialog.OnClickPlusBalance(); });
    dialog.HighestBalance = Row(right, "HighestBalance", "BEST BALANCE", -46);
    dialog.HighestWin = Row(right, "HighestWin", "BIGGEST WIN", 28);
    Object& level = kit::Node(right, "Level", {{0, 110}, {380, 60}});
    kit::Symbol(level, "Star", "⭐", {{-160, 0}, {60, 60}});
    dialog.CurrentLevel = kit::Text(level, "Number", "", kit::Heading(20), {{-160, 3}, {36, 24}});
    const kit::Meter meter = kit::MakeMeter(level, "Experience", {{30, 0}, {300, 34}});
    auto& slider = level.Add<MaskedSlider>();
    slider.PercentageText = *meter.Text;
    slider.Filler = meter.Fill->Get<Image>();
    // The fill's width as built is the upper end of the slider's range, so it has to be read
    // before anything resizes the fill.
    slider.FillerImageSizes = {0, meter.Fill->Size.x};
    dialog.xpbar = slider;
    dialog.TotalSpins = kit::Text(right, "Spins", "", kit::Body(18), {{0, 150}, {380, 20}});
}

}  // namespace

void BuildPlayerProfileDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<PlayerProfileDialog>();
    kit::Shape(root, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.35f)), {{0, 0}, {1100, 760}})
        .GetObject()
        .InputEnabled = false;
    Object& panel = kit::DialogPanel(root, {.Title = "MY PROFILE", .Size = {800, 500}});
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, [&dialog] { dialog.Leave(); });
    Portrait(panel, dialog);
    Figures(panel, dialog);
    dialog.VipOfferButton = kit::MakeButton(
        panel, "VipOffers", {"VIP OFFERS", {{-140, -30}, {260, 80}, {0.5f, 1}}, kit::ButtonColor::Gold});
    dialog.VipOfferButton->OnClick.Add(dialog, [&dialog] { dialog.OnClickVIPOffer(); });
    // This comes after the button is made, because the resting face copies the button's size.
    Resting(*dialog.VipOfferButton, "VIP OFFERS");
    Button& store = kit::MakeButton(panel, "Store", {"BUY COINS", {{140, -30}, {260, 80}, {0.5f, 1}}});
    store.OnClick.Add(dialog, [&dialog] { dialog.OnClickPlusBalance(); });
}

}  // namespace Quimbel

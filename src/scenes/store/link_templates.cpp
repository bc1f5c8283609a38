/*
 * Builds the two forms of the smart link's bonus, which share their frame and their ending. Begin
 * makes the halo, the panel and the turning rays, the builder adds its own texts, and Collect adds
 * the button and the coin shower. The amounts start empty, and the dialog component gets
 * references to the labels it has to fill.
 */
#include "platform/engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/svg.h"
#include "scenes/store/gift_parts.h"
#include "scenes/store/store_templates.h"
#include "scenes/store/vip_tiers.h"
#include "store/rewards/smart_link_dialogs.h"

// The smart link's bonus: the coins in large gold type over a shower of rays; the boosted form adds
// the VIP row (the coins before the boost, the multiplier in its ball, the player's medal).
namespace Quimbel {
namespace {

TextStyle Tinted(TextStyle style, std::uint32_t hex) {
    style.Fill = Color::Hex(hex);
    return style;
}

Object& Begin(Object& root, const std::string& title, glm::vec2 size) {
    root.Stretch = Insets{};
    kit::Shape(root, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.45f)), {{0, 0}, {1100, 760}})
        .GetObject()
        .InputEnabled = false;
    // The panel has no close button, so COLLECT is the one control wired up here to leave the
    // dialog by.
    Object& panel = kit::DialogPanel(root, {.Title = title, .Size = size, .Close = false});
    kit::Shape(panel, "Rays", Svg::Rays(420, Color::Hex(0xfff2b0, 0.16f)), {{0, -40}, {460, 460}})
        .GetObject()
        .InputEnabled = false;
    kit::Spin(*panel.Find("Rays"), 12);
    // The rays are made after the panel's own parts. Moving them to index 1 puts them behind all
    // but the first of these, and content added later lies over them.
    panel.Find("Rays")->SetSiblingIndex(1);
    return panel;
}

// Works for both dialog types, as long as each has CollectButton, ButtonText, CoinParticle and
// OnCollectClick. The shower hangs on the root and is made after the panel, so the coins fall in
// front of it.
template <class Dialog>
void Collect(Object& root, Object& panel, Dialog& dialog) {
    StoreLook::CollectButton(panel, dialog);
    dialog.CoinParticle = StoreLook::CoinShower(root, {{0, -260}, {700, 20}}, 50, 620);
}

void BoostRow(Object& panel, SmartLinkDialogNEW& dialog) {
    Object& row = kit::Panel(panel, "Boost", {{0, 78}, {620, 112}}, kit::Tone::Night);
    kit::Text(row, "BaseCaption", "BONUS", Tinted(kit::Heading(18), 0xd9c8ff), {{-215, -26}, {170, 24}});
    dialog.PreBounsCoinsText =
        kit::Text(row, "Base", "", Tinted(kit::Heading(26), 0xfff2b0), {{-215, 10}, {170, 36}});
    Object& times = kit::Node(row, "Multiplier", {{-50, 0}, {96, 96}});
    kit::Shape(times, "Ball", Svg::Ball(88, Color::Hex(0xe8455a)), {{0, 0}, {88, 88}});
    kit::Text(times, "Times", "x", kit::Money(26), {{-22, 2}, {30, 34}});
    dialog.MultiplyerText = kit::Text(times, "Value", "", kit::Money(40), {{8, 2}, {52, 50}});
    // The medal starts in the first tier's colour; the crown is a separate symbol above it, so a
    // change of the medal's image leaves the crown as it is.
    dialog.VipMedal =
        kit::Shape(row, "Medal", Svg::Ball(70, Color::Hex(StoreLook::Tiers[0].Colour)), {{70, 0}, {72, 72}});
    kit::Symbol(row, "Crown", "👑", {{70, -2}, {38, 38}});
    Label& vip =
        kit::Text(row, "Vip", "VIP\nBoost", Tinted(kit::Heading(22), 0x7fd8ff), {{205, 0}, {180, 80}});
    vip.Wrap = true;
    dialog.VipBonusText = vip;
    // Both lists grow in the same pass, so medals[i] and medalNames[i] belong to the same tier, in
    // the order of Tiers. Adding to one alone would break that pairing.
    for (const StoreLook::Tier& tier : StoreLook::Tiers) {
        dialog.medals.push_back(Sprite::Document(Svg::Ball(70, Color::Hex(tier.Colour))));
        dialog.medalNames.push_back(tier.Name);
    }
}

}  // namespace

void BuildSmartLinkDialog(Object& root) {
    auto& dialog = root.Add<SmartLinkDialogNEW>();
    Object& panel = Begin(root, "YOUR BONUS!", {700, 500});
    kit::Emblem(panel, "Emblem", "🎁", {{0, -120}, {150, 150}});
    dialog.CoinsText = kit::Text(panel, "Coins", "", kit::Money(64), {{0, -10}, {620, 80}});
    BoostRow(panel, dialog);
    Collect(root, panel, dialog);
}

// The plain form has no boost row, which is why its panel is smaller, 600 by 440 against 700 by
// 500.
void BuildSmartLinkDialogOld(Object& root) {
    auto& dialog = root.Add<SmartLinkDialog>();
    Object& panel = Begin(root, "FREE COINS!", {600, 440});
    kit::Emblem(panel, "Emblem", "💰", {{0, -70}, {190, 190}});
    kit::Text(panel, "Caption", "YOUR LINK BROUGHT YOU", Tinted(kit::Heading(26), 0xd9c8ff),
              {{0, 50}, {500, 36}});
    dialog.CoinsText = kit::Text(panel, "Coins", "", kit::Money(70), {{0, 104}, {520, 84}});
    Collect(root, panel, dialog);
}

}  // namespace Quimbel

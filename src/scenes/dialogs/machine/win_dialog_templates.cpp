/*
 * Builds the big win, the jackpot and the free spins summary from shared parts. Start runs first:
 * it adds the component, loads the counting sound and draws the halo, so the panel made after it
 * lies above the glow. The face, emblem and counter then go on the panel, and CoinRain comes last
 * to fall in front. The panels have no close button.
 */
#include "platform/engine/engine.h"
#include "scenes/dialogs/machine/machine_dialog_templates.h"
#include "scenes/kit/kit.h"
#include "slots/dialogs/win_dialogs.h"

// The celebrations: a ribbon title over a glowing panel, a large symbol, the win counting up in gold
// display type, and coins raining over it all.
namespace Quimbel {
namespace {

constexpr glm::vec2 PanelSize{620, 440};

// The panel's face, which a machine's own picture may replace; below everything else on the panel.
Image& Face(Object& panel, Color centre, Color edge) {
    // The zero size is not what is seen: the insets of 10 tie the face to the panel, giving 600 by
    // 420 on a panel of 620 by 440.
    Object& face = kit::Node(panel, "Background", {{0, 0}, {0, 0}});
    face.Stretch = Insets{10, 10, 10, 10};
    face.InputEnabled = false;
    // The panel already has children, such as its title, when the face is added. Index 0 puts the
    // face beneath them; left last, it would cover them.
    face.SetSiblingIndex(0);
    Image& image = face.Add<Image>(
        Sprite::Document(Svg::Backdrop(PanelSize, centre, edge, Color::Hex(0xffd24a, 0.22f), 7)));
    image.Fit = ImageFit::Cover;
    return image;
}

// Returns the animator instead of the label, since the dialog counts the win up through it. The
// box grows with the type: size 96 gets a height of 115.2, size 88 gets 105.6.
Ref<NumberAnimator> WonCounter(Object& panel, float y, float size = 96) {
    TextStyle money = kit::Money(size);
    Label& won = kit::Text(panel, "Won", "$0", money, {{0, y}, {560, size * 1.2f}});
    return won.GetObject().Add<NumberAnimator>();
}

// Only the rate differs between the dialogs: 12 for the summary, 16 for the big win, 26 for the
// jackpot. The huge duration keeps the coins falling while the dialog is up.
void CoinRain(Object& root, float rate) {
    Particles& coins = kit::Burst(root, "Coins", {{0, -260}, {700, 20}});
    coins.Rate = rate;
    coins.Duration = 1e6f;
    coins.Count = 40;
    coins.Gravity = 620;
    Particles& sparkles = kit::Burst(root, "Sparkles", {{0, -40}, {80, 80}}, false);
    sparkles.Count = 24;
    sparkles.Gravity = 200;
}

// Dialog must have a CountSound field. The halo is larger than the panel and takes no input, so it
// cannot catch presses meant for something else.
template <class Dialog>
Dialog& Start(Object& root) {
    root.Stretch = Insets{};
    Dialog& dialog = root.Add<Dialog>();
    dialog.CountSound = Engine::Current().Audio().Load("CoinCountUp");
    kit::Shape(root, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.45f)), {{0, -10}, {1100, 760}})
        .GetObject()
        .InputEnabled = false;
    return dialog;
}

}  // namespace

void BuildBigWinDialog(Object& root) {
    auto& dialog = Start<BigWinDialog>(root);
    Object& panel = kit::DialogPanel(root, {.Title = "BIG WIN!", .Size = PanelSize, .Close = false});
    dialog.Background = Face(panel, kit::Colors::Violet, kit::Colors::VioletDeep);
    kit::Emblem(panel, "Emblem", "💰", {{0, -50}, {190, 190}});
    dialog.WonText = WonCounter(panel, 110);
    CoinRain(root, 16);
}

void BuildJackpotDialog(Object& root) {
    auto& dialog = Start<JackpotDialog>(root);
    Object& panel = kit::DialogPanel(
        root, {.Title = "JACKPOT!", .Size = PanelSize, .Close = false, .Body = kit::Tone::Gold});
    // The returned image is not kept, so unlike the other two dialogs this one holds no Background
    // through which to change its picture.
    Face(panel, Color::Hex(0xb8741a), Color::Hex(0x5a2a08));
    kit::Emblem(panel, "Emblem", "👑", {{0, -50}, {190, 190}}, Color::Hex(0xfff2b0, 0.8f));
    dialog.WonText = WonCounter(panel, 110);
    CoinRain(root, 26);
}

void BuildFreeSpinSummaryDialog(Object& root) {
    auto& dialog = Start<FreeSpinSummaryDialog>(root);
    Object& panel =
        kit::DialogPanel(root, {.Title = "FREE SPINS", .Size = {PanelSize.x, 470}, .Close = false});
    dialog.Background = Face(panel, Color::Hex(0x1f6fb8), kit::Colors::VioletDeep);
    kit::Emblem(panel, "Emblem", "🎰", {{0, -110}, {150, 150}}, Color::Hex(0x7fd8ff, 0.7f));
    kit::Text(panel, "YouWon", "YOU WON", kit::Heading(34), {{0, -8}, {400, 44}});
    dialog.WonText = WonCounter(panel, 70, 88);
    // The row spans 136 to 200 below the centre, which leaves 35 to the lower edge of this taller
    // panel, at 235.
    Object& played = kit::Panel(panel, "Played", {{0, 168}, {380, 64}}, kit::Tone::Night);
    TextStyle count = kit::Money(40);
    dialog.SpinText = kit::Text(played, "Spins", "0", count, {{-120, 0}, {110, 52}});
    kit::Text(played, "Label", "FREE SPINS PLAYED", kit::Heading(24), {{56, 0}, {250, 40}});
    CoinRain(root, 12);
}

}  // namespace Quimbel

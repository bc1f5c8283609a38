#include "core/widgets/number_animator.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/engine.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/svg.h"
#include "scenes/store/line_badges.h"
#include "scenes/store/store_templates.h"
#include "scenes/store/vip_tiers.h"
#include "store/coin_store/ball_physics.h"
#include "store/coin_store/coin_store_dialog_old.h"
#include "store/purchase/purchaser.h"

// The older coin store: the ball machine on the left (a glass box where the air stream blows the
// numbered balls about, the drop slot under it, the bonus and its roll button), six package cards in
// two rows on the right.
namespace Quimbel {
namespace {

constexpr glm::vec2 PanelSize{1060, 600};
constexpr glm::vec2 BoxSize{300, 236};
constexpr float BallRadius = 31;
constexpr int Balls = 9;
constexpr int Lines = 6;
const char* const Piles[Lines] = {"🪙", "💰", "💎", "🏆", "🐉", "👑"};

TextStyle Tinted(TextStyle style, std::uint32_t hex) {
    style.Fill = Color::Hex(hex);
    return style;
}

// A white ball, coloured by its image's tint, with its multiplier on it.
Object& Ball(Object& parent, const std::string& name, const kit::Place& place) {
    Object& ball = kit::Node(parent, name, place);
    ball.InputEnabled = false;
    ball.Add<Image>(Sprite::Document(Svg::Ball(place.Size.x, Color::Hex(0xffffff))));
    TextStyle label = kit::Money(place.Size.x * 0.42f);
    label.OutlineWidth = 3;
    kit::Text(ball, "Label", "", label, {{0, 1}, {place.Size.x * 0.8f, place.Size.y * 0.6f}});
    return ball;
}

// The slot's frame is there only with the ball in it: an empty slot is no dark box under the glass.
class SlotFrame final : public Component {
public:
    Ref<Object> Frame;
    Ref<Object> Ball;

protected:
    void LateUpdate() override {
        if (!Frame || !Ball) return;
        const bool held = Ball->ActiveSelf();
        if (Frame->ActiveSelf() != held) Frame->SetActive(held);
    }
};

CoinStoreBall& DropSlot(Object& machine, CoinStoreDialogOld& dialog) {
    Object& slot = kit::Node(machine, "Slot", {{0, 62}, {116, 92}});
    Object& frame = kit::Panel(slot, "Frame", {{0, 0}, slot.Size}, kit::Tone::Night);
    frame.SetActive(false);
    Object& ball = Ball(slot, "DropBall", {{0, 0}, {76, 76}});
    auto& look = slot.Add<SlotFrame>();
    look.Frame = frame;
    look.Ball = ball;
    auto& drop = ball.Add<CoinStoreBall>();
    drop.manager = dialog;
    // The ball lands in the slot with a bounce; the store hears when it has settled.
    auto& animator = ball.Add<Animator>();
    Clip land{"Land", false, 0.7f, {}};
    land.Add("", Channel::Scale, {{0, 1.4f, Ease::OutBack}, {0.45f, 1}});
    land.Add("", Channel::Y, {{0, -30, Ease::OutBounce}, {0.5f, 0}});
    land.On(0.7f, [&dialog] { dialog.OnAnimationFinished(); });
    animator.AddClip(land).AddClip({"Rest", true, 1, {}});
    animator.AddTransition({"Land", "Rest"});
    ball.SetActive(false);
    return drop;
}

void BallBox(Object& machine, CoinStoreDialogOld& dialog, CoinStoreBall& drop) {
    kit::PictureFrame(machine, "Glass", {{0, -106}, {BoxSize.x + 28, BoxSize.y + 28}}, 14);
    Object& box = kit::Node(machine, "Box", {{0, -106}, BoxSize});
    box.Add<Fill>(Color::Hex(0x2a0f3d, 0.85f));
    box.Add<PhysicsWorld2D>();
    // The air stream rises from the floor across the whole width.
    Object& wind = kit::Node(box, "Wind", {{0, -70}, {BoxSize.x, 140}, {0.5f, 1}});
    wind.InputEnabled = false;
    auto& air = wind.Add<TriggerArea2D>();
    kit::Shape(wind, "Glow", Svg::Glow(BoxSize.x, Color::Hex(0x7fd8ff, 0.35f)), {{0, 0}, {BoxSize.x, 140}});
    kit::Burst(wind, "Gusts", {{0, 60}, {BoxSize.x - 40, 10}}, false).Count = 24;
    wind.SetActive(false);
    dialog.BonusWind = wind;
    for (int i = 0; i < Balls; ++i) {
        // Rows of four, every other row shifted half a ball.
        const int column = i % 4, row = i / 4;
        const float x = -BoxSize.x / 2 + 40 + column * 70 + (row % 2) * 30;
        const float y = BoxSize.y / 2 - 40 - row * 64;
        Object& ball = Ball(box, "Ball" + std::to_string(i), {{x, y}, {2 * BallRadius, 2 * BallRadius}});
        auto& body = ball.Add<PhysicsBody2D>();
        body.Radius = BallRadius;
        body.Mass = 2.5f;
        auto& component = ball.Add<CoinStoreBall>();
        component.Number = i;
        component.manager = dialog;
        component.DropBall = drop;
        component.AirStream = air;
        dialog.BonusBalls.push_back(component);
    }
}

void Machine(Object& panel, CoinStoreDialogOld& dialog) {
    Object& machine = kit::Node(panel, "Machine", {{-330, 0}, {340, 560}});
    kit::Text(machine, "Caption", "BONUS BALLS", Tinted(kit::Heading(24), 0xfff2b0), {{0, -250}, {300, 30}});
    CoinStoreBall& drop = DropSlot(machine, dialog);
    BallBox(machine, dialog, drop);
    Label& bonus = kit::Text(machine, "Bonus", "", kit::Money(44), {{0, 148}, {320, 54}});
    bonus.GetObject().Add<NumberAnimator>();
    dialog.BonusText = bonus;
    dialog.BonusButton =
        kit::MakeButton(machine, "Roll", {"ROLL!", {{0, 224}, {240, 72}}, kit::ButtonColor::Gold, 34});
    dialog.BonusButton->OnClick.Add(dialog, [&dialog] { dialog.OnBonusButton(); });
    kit::Pulse(dialog.BonusButton->GetObject(), 0.04f, 1.2f);
    Object& timer = kit::Panel(machine, "Timer", {{0, 224}, {260, 72}}, kit::Tone::Night);
    kit::Text(timer, "Next", "NEXT ROLL IN", Tinted(kit::Heading(16), 0xd9c8ff), {{0, -20}, {220, 20}});
    dialog.BonusTimerText = kit::Text(timer, "Countdown", "00:00:00", kit::Money(34), {{0, 10}, {220, 40}});
    dialog.BonusTimer = timer;
    Object& shower = kit::Node(machine, "Particles", {{0, 148}, {320, 20}});
    shower.InputEnabled = false;
    kit::Burst(shower, "Coins", {{0, 0}, {320, 20}}).Count = 40;
    shower.SetActive(false);
    dialog.ParticleSystem = shower;
}

void Line(Object& cards, CoinStoreDialogOld& dialog, int index) {
    const float x = (index % 3 - 1) * 206.0f;
    // The lower row keeps the room its badges need above it.
    const float y = index / 3 == 0 ? -130.0f : 144.0f;
    Object& card = kit::Panel(cards, "Line" + std::to_string(index), {{x, y}, {196, 250}}, kit::Tone::Night);
    auto& line = card.Add<StoreLine>();
    kit::Shape(card, "Glow", Svg::Glow(100, Color::Hex(0xffd24a, 0.3f)), {{0, -76}, {100, 100}})
        .GetObject()
        .InputEnabled = false;
    kit::Symbol(card, "Pile", Piles[index], {{0, -76}, {52, 52}});
    // The amounts keep a margin inside the card's frame: the billions shrink to fit it.
    line.coinText = kit::Text(card, "Coins", "", kit::Money(27), {{0, -30}, {160, 34}});
    kit::Text(card, "CoinsLabel", "COINS", Tinted(kit::Body(15), 0xd9c8ff), {{0, -8}, {110, 20}});
    Label& vip = kit::Text(card, "Vip", "", Tinted(kit::Body(17), 0x7fd8ff), {{0, 30}, {176, 44}});
    // The points are in bold, the rest in the regular weight.
    vip.RichText = true;
    vip.Style.Face = FontFace::Regular;
    line.vipText = vip;
    line.buyButton = kit::MakeButton(card, "Buy", {"", {{0, 88}, {172, 58}}, kit::ButtonColor::Green});
    line.priceText =
        kit::Text(line.buyButton->GetObject(), "Price", "", kit::Heading(26), {{0, -2}, {150, 38}});
    line.priceText->GetObject().InputEnabled = false;
    line.buyButton->OnClick.Add(dialog, [&dialog, index] { dialog.PurchseLine(index); });
    StoreLook::LineBadges(card, line, {{0, -122}, {192, 38}});
    dialog.lines.push_back(line);
}

void Badge(Object& panel, CoinStoreDialogOld& dialog) {
    Object& badge = kit::Node(panel, "Vip", {{-290, -296}, {64, 64}});
    dialog.xpTag = badge.Add<Image>(Sprite::Document(Svg::Ball(64, Color::Hex(StoreLook::Tiers[0].Colour))));
    kit::Symbol(badge, "Crown", "👑", {{0, -2}, {34, 34}});
    for (const StoreLook::Tier& tier : StoreLook::Tiers)
        dialog.LoyaltyBadgeSprites.push_back(Sprite::Document(Svg::Ball(64, Color::Hex(tier.Colour))));
}

}  // namespace

void BuildCoinStoreDialogOld(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<CoinStoreDialogOld>();
    root.Add<Purchaser>();
    dialog.BallScramble = Engine::Current().Audio().Load("CoinShower");
    dialog.BallFalling = Engine::Current().Audio().Load("ButtonClick");
    dialog.CoinsMultiply = Engine::Current().Audio().Load("CoinCollect");
    kit::Shape(root, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.35f)), {{0, 0}, {1300, 800}})
        .GetObject()
        .InputEnabled = false;
    Object& panel = kit::DialogPanel(root, {.Title = "COIN STORE", .Size = PanelSize, .TitleWidth = 420});
    panel.Find("Close")->Get<Button>()->OnClick.Add(dialog, [&dialog] { dialog.CloseStore(); });
    // The title above the panel and the close button beside it overhang it.
    panel.Add<kit::FitOnScreen>().Needs = PanelSize + glm::vec2{90, 120};
    Image& face = kit::Shape(
        panel, "Background",
        Svg::Backdrop(PanelSize, kit::Colors::Violet, kit::Colors::Night, Color::Hex(0xffd24a, 0.2f), 21),
        {{0, 0}, PanelSize - glm::vec2{20, 20}});
    face.GetObject().InputEnabled = false;
    face.GetObject().SetSiblingIndex(0);
    dialog.Background = face;
    Machine(panel, dialog);
    Object& cards = kit::Node(panel, "Lines", {{190, 10}, {620, 520}});
    for (int i = 0; i < Lines; ++i) Line(cards, dialog, i);
    Badge(panel, dialog);
}

}  // namespace Quimbel

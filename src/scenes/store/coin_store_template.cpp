/*
 * Builds the coin store as a tree of kit objects under one root and gives the dialog component
 * references to the parts it drives. The dialog is added first, because the helpers that follow
 * write into its fields. Many labels start empty and wait for the dialog's text, while clicks and
 * clip events run the other way, from the objects back into the dialog. Two animators wait for a
 * "start" trigger, one for the cards and one for the coin flight. The last function registers this
 * builder and those of the other store dialogs by name.
 */
#include "core/widgets/motion_effects.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/kit/kit.h"
#include "scenes/store/line_badges.h"
#include "scenes/store/store_templates.h"
#include "store/coin_store/coin_store_dialog.h"
#include "store/purchase/purchaser.h"

// The coin store: a wide gold-framed panel with the store bonus across its top (the multiplier ball,
// the amounts, the collect button or the countdown) and six package cards below, each with its coin
// pile, coins, VIP points and a green price button.
namespace Quimbel {
namespace {

constexpr glm::vec2 PanelSize{1000, 600};
constexpr int Lines = 6;
const char* const Piles[Lines] = {"🪙", "💰", "💎", "🏆", "🐉", "👑"};
// The multiplier balls, 1 up to 10: one colour each.
constexpr std::uint32_t BallColours[] = {0x9aa7b8, 0x39a0ff, 0x2ecc71, 0xff8c1a, 0xe8455a,
                                         0xb157ff, 0xffd24a, 0x1fd1c1, 0xff5fb0, 0xfff2b0};

TextStyle Colored(TextStyle style, std::uint32_t hex) {
    style.Fill = Color::Hex(hex);
    return style;
}

void BuildLine(Object& cards, CoinStoreDialog& dialog, int index) {
    // Centres the row on x 0. With six lines the middle is 2.5, so index 0 gives -390 and index 5
    // gives 390; a whole-number division would make the middle 2 and shift the row to the right.
    // The step of 156 leaves 10 between cards 146 wide.
    const float x = (index - (Lines - 1) / 2.0f) * 156;
    Object& card = kit::Panel(cards, "Line" + std::to_string(index), {{x, 0}, {146, 330}}, kit::Tone::Night);
    auto& line = card.Add<StoreLine>();
    kit::Shape(card, "Glow", Svg::Glow(120, Color::Hex(0xffd24a, 0.35f)), {{0, -86}, {150, 150}})
        .GetObject()
        .InputEnabled = false;
    kit::Symbol(card, "Pile", Piles[index], {{0, -90}, {78, 78}});
    // The amounts keep a margin inside the card's frame: the billions shrink to fit it.
    line.coinText = kit::Text(card, "Coins", "", kit::Money(25), {{0, -16}, {104, 34}});
    kit::Text(card, "CoinsLabel", "COINS", Colored(kit::Body(19), 0xd9c8ff), {{0, 12}, {114, 24}});
    Label& vip = kit::Text(card, "Vip", "", Colored(kit::Body(21), 0x7fd8ff), {{0, 54}, {114, 54}});
    // The points are in bold, the rest in the regular weight.
    vip.RichText = true;
    vip.Style.Face = FontFace::Regular;
    line.vipText = vip;
    line.buyButton = kit::MakeButton(card, "Buy", {"", {{0, 122}, {128, 56}}, kit::ButtonColor::Green});
    line.priceText =
        kit::Text(line.buyButton->GetObject(), "Price", "", kit::Heading(24), {{0, -2}, {112, 36}});
    line.priceText->GetObject().InputEnabled = false;
    // The index is captured by value because the parameter is gone once this function returns; the
    // dialog is captured by reference, as it sits on the root above the card.
    line.buyButton->OnClick.Add(dialog, [&dialog, index] { dialog.PurchseLine(index); });
    StoreLook::LineBadges(card, line, {{0, -168}, {150, 40}});
    // The cards are built from index 0 up, so the position in this list equals the index that the
    // buy handler passes.
    dialog.lines.push_back(line);
}

// The lines rise into place one after another.
void ArriveInTurn(Object& cards, CoinStoreDialog& dialog) {
    // The tracks address the cards by name, so the names used below must match the "Line" + index
    // that BuildLine gives them.
    auto& animator = cards.Add<Animator>();
    Clip idle{"Idle", true, 1, {}};
    Clip start{"Start", false, 0.9f, {}};
    for (int i = 0; i < Lines; ++i) {
        const std::string name = "Line" + std::to_string(i);
        const float from = 0.08f * i;
        idle.Add(name, Channel::Alpha, Curve::Between(0, 0, 1));
        start.Add(name, Channel::Alpha, {{0, 0}, {from, 0}, {from + 0.3f, 1}});
        start.Add(name, Channel::Y, {{0, 60}, {from, 60, Ease::OutBack}, {from + 0.4f, 0}});
    }
    animator.AddClip(idle).AddClip(start).AddClip({"Shown", true, 1, {}});
    animator.AddTransition({"Idle", "Start", Animator::When::Trigger, "start"});
    // This step needs no trigger. Shown has no tracks and no transition out, so the cards rise
    // once and stay.
    animator.AddTransition({"Start", "Shown"});
    dialog.linesAnimator = animator;
}

void BuildBall(Object& bonus, CoinStoreDialog& dialog) {
    Object& ball = kit::Node(bonus, "Ball", {{-330, 0}, {104, 104}});
    kit::Shape(ball, "Glow", Svg::Glow(100, Color::Hex(0xfff2b0, 0.6f)), {{0, 0}, {150, 150}})
        .GetObject()
        .InputEnabled = false;
    // The ten faces lie in one spot, all switched off. Names count from 1 and the list from 0, so
    // m_BallImages[0] is Ball1. The loop's count must match the number of entries in BallColours,
    // which it indexes.
    for (int i = 0; i < 10; ++i) {
        Image& face = kit::Shape(ball, "Ball" + std::to_string(i + 1),
                                 Svg::Ball(96, Color::Hex(BallColours[i])), {{0, 0}, {96, 96}});
        face.GetObject().SetActive(false);
        dialog.m_BallImages.push_back(&face.GetObject());
    }
    dialog.m_MultiplierText = kit::Text(ball, "Multiplier", "", kit::Money(40), {{0, 2}, {84, 50}});
    kit::Pulse(ball, 0.05f, 1.6f);
}

// Ready and Waiting share one place, so with both active the button and the countdown would
// overlap. Each group has its own node, which lets the dialog switch it as a whole.
void BuildBonusScreens(Object& bonus, CoinStoreDialog& dialog) {
    Object& ready = kit::Node(bonus, "Ready", {{230, 0}, {300, 100}});
    dialog.m_BonusButtonScreen = ready;
    dialog.m_CollectButton =
        kit::MakeButton(ready, "Collect", {"COLLECT", {{0, 0}, {250, 80}}, kit::ButtonColor::Gold, 34});
    dialog.m_CollectButton->OnClick.Add(dialog, [&dialog] { dialog.BonusCollectClicked(); });
    kit::Pulse(dialog.m_CollectButton->GetObject(), 0.04f, 1.2f);
    Object& waiting = kit::Node(bonus, "Waiting", {{230, 0}, {300, 100}});
    dialog.m_BonusTimerScreen = waiting;
    kit::Text(waiting, "Next", "NEXT BONUS IN", Colored(kit::Heading(22), 0xd9c8ff), {{0, -26}, {280, 30}});
    dialog.m_CountdownText =
        kit::Text(waiting, "Countdown", "00:00:00", kit::Money(44), {{0, 16}, {280, 54}});
    Object& banner = kit::Node(bonus, "Banner", {{0, 0}, {800, 100}});
    dialog.m_Banner = banner;
    kit::Text(banner, "Text", "MORE COINS IN EVERY PACKAGE!", kit::Title(46), {{0, 0}, {760, 80}});
}

void BuildBonus(Object& panel, CoinStoreDialog& dialog) {
    Object& bonus = kit::Panel(panel, "Bonus", {{0, -200}, {920, 130}}, kit::Tone::Teal);
    BuildBall(bonus, dialog);
    kit::Text(bonus, "Caption", "STORE BONUS", Colored(kit::Heading(22), 0xfff2b0), {{-120, -38}, {300, 30}});
    dialog.m_BonusBaseAmountText =
        kit::Text(bonus, "Base", "", Colored(kit::Body(22), 0xd9fff6), {{-120, -6}, {300, 28}});
    dialog.m_BonusTotalBonusText = kit::Text(bonus, "Total", "", kit::Money(44), {{-120, 34}, {300, 52}});
    BuildBonusScreens(bonus, dialog);
}

// Coins fly up from the collect button and the balance counts up over them.
void BuildCoinAnimation(Object& root, CoinStoreDialog& dialog) {
    // Hangs on the root, not the panel, with its offsets chosen to match the collect button: the
    // burst's y is -120 - 80 = -200, the same as the bonus row's, and its x of 230 is that of
    // Ready.
    Object& flight = kit::Node(root, "CoinAnimation", {{0, -120}, {600, 200}});
    flight.InputEnabled = false;
    Particles& coins = kit::Burst(flight, "Coins", {{230, -80}, {200, 40}});
    coins.Count = 36;
    Object& holder = kit::Panel(flight, "Balance", {{0, -10}, {380, 76}}, kit::Tone::Gold);
    kit::Symbol(holder, "Coin", "🪙", {{-150, 0}, {54, 54}});
    Label& balance = kit::Text(holder, "Text", "0", kit::Money(40), {{22, 0}, {290, 52}});
    dialog.m_BalanceText = balance.GetObject().Add<NumberAnimator>();
    auto& animator = flight.Add<Animator>();
    animator.AddClip({"Hidden", true, 1, {{"Balance", Channel::Alpha, Curve::Between(0, 0, 1)}}});
    Clip start{"Start", false, 2.6f, {}};
    start.Add("Balance", Channel::Alpha, {{0, 0}, {0.3f, 1}, {2.2f, 1}, {2.6f, 0}});
    start.Add("Coins", Channel::Active, {{0, 1}});
    auto& relay = flight.Add<CoinAnimationBalance>();
    relay.p_CoinStoreDialog = dialog;
    relay.p_NumAnimator = dialog.m_BalanceText;
    // Fires at 0.6, when the balance has been fully opaque since 0.3, so the count starts in view.
    // The relay sits on the same object as the animator that plays this clip.
    start.On(0.6f, [&relay] { relay.IncreaseCoinBalance(); });
    // One coin flies from the burst onto the balance's own, turning a full turn a second, and hides
    // there once it has settled.
    Object& coin = kit::Symbol(flight, "FlyingCoin", "🪙", {{230, -80}, {54, 54}}).GetObject();
    // The target is looked up by name, so the balance's symbol must be called "Coin" and exist
    // before this line.
    coin.Add<CoinAnimator>().targetPostion = *holder.Find("Coin");
    coin.Add<Rotate_the_object>().Rotation_Y = 360;
    coin.SetActive(false);
    start.On(0.3f, [&coin] { coin.SetActive(true); });
    animator.AddClip(start);
    animator.AddTransition({"Hidden", "Start", Animator::When::Trigger, "start"});
    // Goes back to Hidden without a trigger, so the next "start" can play the flight again.
    animator.AddTransition({"Start", "Hidden"});
    dialog.m_CoinAnimaiton = animator;
    flight.SetActive(false);
}

void BuildRank(Object& panel, CoinStoreDialog& dialog) {
    Object& rank = kit::Node(panel, "Rank", {{-380, 258}, {200, 56}});
    dialog.m_RankRing = rank;
    const char* const medals[] = {"🥉", "🥈", "🥇", "💠", "💚", "💎", "🖤"};
    // The medals are stacked in one spot and named by level from 0, so m_RankImages[2] is the
    // medal named "2".
    for (int level = 0; level < 7; ++level) {
        Label& medal = kit::Symbol(rank, std::to_string(level), medals[level], {{-70, 0}, {48, 48}});
        dialog.m_RankImages.push_back(&medal.GetObject());
    }
    dialog.m_RankText = kit::Text(rank, "Tier", "", kit::Heading(24), {{30, 0}, {140, 34}});
    TextStyle level = Colored(kit::Body(20), 0xd9c8ff);
    dialog.m_StoreLevelText = kit::Text(panel, "StoreLevel", "", level, {{330, 258}, {280, 30}});
}

}  // namespace

void BuildCoinStoreDialog(Object& root) {
    root.Stretch = Insets{};
    auto& dialog = root.Add<CoinStoreDialog>();
    root.Add<Purchaser>();
    dialog.p_CollectCoins = Engine::Current().Audio().Load("CoinCollect");
    kit::Shape(root, "Halo", Svg::Glow(420, Color::Hex(0xffd24a, 0.35f)), {{0, 0}, {1300, 800}})
        .GetObject()
        .InputEnabled = false;
    // An empty node of 1070 by 710. Moved up by 10, it spans y -365 to 345, which leaves 65 above
    // a centred panel 600 high and 45 below it.
    dialog.Background = kit::Node(root, "Fit", {{0, -10}, {PanelSize.x + 70, PanelSize.y + 110}});
    dialog.Background->InputEnabled = false;
    Object& panel = kit::DialogPanel(root, {.Title = "COIN STORE", .Size = PanelSize, .TitleWidth = 420});
    dialog.m_CloseButton = panel.Find("Close")->Get<Button>();
    dialog.m_CloseButton->OnClick.Add(dialog, [&dialog] { dialog.CloseStore(); });
    BuildBonus(panel, dialog);
    // The badges reach up to 56 - 168 - 20 = -132 in the panel, just under the bonus row's lower
    // edge at -200 + 65 = -135. Moving either row up or down closes or widens that gap.
    Object& cards = kit::Node(panel, "Lines", {{0, 56}, {940, 340}});
    for (int i = 0; i < Lines; ++i) BuildLine(cards, dialog, i);
    ArriveInTurn(cards, dialog);
    BuildRank(panel, dialog);
    BuildCoinAnimation(root, dialog);
}

// Passes functions and builds nothing itself. The strings are the keys the templates are known by,
// so a changed one must change wherever it is asked for.
void RegisterStoreTemplates(Scenes& scenes) {
    scenes.RegisterTemplate("CoinStoreDialog", BuildCoinStoreDialog);
    scenes.RegisterTemplate("CoinStoreDialogOld", BuildCoinStoreDialogOld);
    scenes.RegisterTemplate("SpecialOfferSingleDialog", BuildSpecialOfferSingleDialog);
    scenes.RegisterTemplate("SpecialOfferBlitzDialog", BuildSpecialOfferBlitzDialog);
    scenes.RegisterTemplate("SpecialOfferTripleDialog", BuildSpecialOfferTripleDialog);
    scenes.RegisterTemplate("SpecialOfferBonusDialog", BuildSpecialOfferBonusDialog);
    scenes.RegisterTemplate("PersonalOfferDialog", BuildPersonalOfferDialog);
    scenes.RegisterTemplate("EmailSubscriptionDialog", BuildEmailSubscriptionDialog);
    scenes.RegisterTemplate("PlayerProfileDialog", BuildPlayerProfileDialog);
    scenes.RegisterTemplate("SmartLinkDialog", BuildSmartLinkDialog);
    scenes.RegisterTemplate("SmartLinkDialogOld", BuildSmartLinkDialogOld);
}

}  // namespace Quimbel

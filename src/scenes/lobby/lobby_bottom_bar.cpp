/*
 * Hangs the feature bar on the bottom edge of the lobby screen and hands LobbyScreen the parts it
 * works with later. Feature makes a tappable node with its glow, symbol and caption; the caller
 * connects the tap to a LobbyScreen handler. BuildWheel and BuildHourlyBonus put more children on
 * such a node, and BuildLobbyBottomBar calls them once the panel is there, so they lie over it.
 */
#include "scenes/lobby/lobby_bottom_bar.h"

#include "core/widgets/light_effects.h"
#include "lobby/lobby_screen.h"
#include "platform/engine/anim/animator.h"

namespace Quimbel {
namespace {

constexpr float BarHeight = 100;

// A feature: a large symbol over a soft glow, its name under it.
Button& Feature(Object& bar, const std::string& name, const std::string& emoji, const std::string& text,
                const kit::Place& place) {
    Object& node = kit::Node(bar, name, place);
    kit::Shape(node, "Glow", Svg::Glow(120, Color::Hex(0xd08aff, 0.45f)), {{0, -14}, {120, 100}});
    kit::Symbol(node, "Symbol", emoji, {{0, -14}, {66, 66}});
    kit::Text(node, "Caption", text, kit::Heading(21), {{0, 32}, {150, 28}});
    // The parts give up input so that a tap lands on the node itself, which carries the Button.
    // Children that a caller adds later are not covered and need the same treatment.
    for (const auto& child : node.Children()) child->InputEnabled = false;
    return node.Add<Button>();
}

// The wheel's faces take turns: the daily wheel (or its countdown) and the fire wheel with its price.
void BuildWheel(Object& bar, LobbyScreen& lobby) {
    // The caption stays empty because the faces built below take turns in its place, 32 under the
    // centre.
    Button& wheel = Feature(bar, "Wheel", "🎡", "", {{80, -50}, {150, 96}, {0, 1}});
    wheel.OnClick.Add(lobby, &LobbyScreen::OnWheelCLick);
    Object& node = wheel.GetObject();
    Object& overlay =
        kit::Shape(node, "Overlay", Svg::Glow(70, Color::Hex(0xffffff)), {{0, -14}, {76, 76}}).GetObject();
    // Added after Feature has run its loop over the children, so input is switched off by hand
    // here.
    overlay.InputEnabled = false;
    lobby.WheelOverlay = overlay.Get<Image>();
    lobby.DailyWheelButton =
        kit::Text(node, "Daily", "DAILY WHEEL", kit::Heading(21), {{0, 32}, {150, 28}}).GetObject();
    Object& timer = kit::Text(node, "Timer", "", kit::Money(22), {{0, 32}, {150, 28}}).GetObject();
    lobby.DailyWheelTimer = timer;
    lobby.DailyWheelTimerText = timer.Get<Label>();
    Object& fire = kit::Node(node, "Fire", {{0, 26}, {150, 40}});
    kit::Text(fire, "Title", "FIRE WHEEL", kit::Heading(19), {{0, -6}, {150, 24}});
    lobby.FireWheelCostText = kit::Text(fire, "Cost", "", kit::Body(15), {{0, 13}, {150, 18}});
    lobby.FireWheelText = fire;
    for (Object* face : {lobby.DailyWheelButton.Get(), &timer, &fire}) face->InputEnabled = false;
    // Only the DAILY WHEEL text starts active; the three faces share one spot and would overlap if
    // shown together.
    fire.SetActive(false);
    timer.SetActive(false);
    auto& animator = node.Add<Animator>();
    animator.AddClip({"Rest", true, 1, {}});
    // One full turn in 0.35, with the symbol swelling to 1.15 halfway. The turn ends at 360, which
    // looks the same as 0, so going back to Rest shows no jump.
    animator.AddClip({"Switch",
                      false,
                      0.35f,
                      {{"Symbol", Channel::Rotation, {{0, 0, Ease::OutQuad}, {0.35f, 360}}},
                       {"Symbol", Channel::Scale, {{0, 1}, {0.17f, 1.15f}, {0.35f, 1}}}}});
    // The trigger name and the clip names are plain strings: code that fires the animation has to
    // use "switch" exactly.
    animator.AddTransition({"Rest", "Switch", Animator::When::Trigger, "switch"});
    animator.AddTransition({"Switch", "Rest", Animator::When::End});
    lobby.WheelBtn = node;
}

// The big green button in the middle: the hourly bonus.
void BuildHourlyBonus(Object& bar, LobbyScreen& lobby) {
    // The button's own text is empty, as the two lines of different size below replace it.
    Button& button =
        kit::MakeButton(bar, "HourlyBonus", {"", {{30, -4}, {300, 88}}, kit::ButtonColor::Green});
    button.OnClick.Add(lobby, &LobbyScreen::OnHourlyBonusClick);
    Object& node = button.GetObject();
    kit::Text(node, "Title", "HOURLY BONUS", kit::Heading(22), {{24, -20}, {220, 26}});
    kit::Text(node, "Collect", "COLLECT", kit::Heading(40), {{24, 12}, {220, 46}});
    // A warm halo fades in and out behind the bag.
    Image& halo =
        kit::Shape(node, "Halo", Svg::Glow(150, Color::Hex(0xffe27a, 0.85f)), {{-140, -14}, {150, 150}});
    halo.GetObject().Add<FadeEffect>().image = halo;
    Object& bag = kit::Symbol(node, "Bag", "💰", {{-140, -14}, {96, 96}}).GetObject();
    kit::Pulse(bag, 0.05f, 1.4f);
    // Runs last, so that the halo and the bag are covered along with the two texts.
    for (const auto& child : node.Children()) child->InputEnabled = false;
}

}  // namespace

void BuildLobbyBottomBar(Object& screen, LobbyScreen& lobby) {
    Object& bar = screen.AddChild("BottomBar");
    // The top edge is tied to the parent's bottom by StretchMin and lifted by BarHeight: on a
    // screen 720 high the bar runs from 620 to 720, at any width.
    bar.Stretch = Insets{0, -BarHeight, 0, 0};
    bar.StretchMin = {0, 1};
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x2a0f52, 0.92f), Color::Hex(0x12052a));
    look.Radius = 0;
    look.Gloss = 0.06f;
    bar.Add<Image>(Sprite::Document(Svg::Panel({1560, BarHeight}, look)));
    // The gaps between the features take the tap too, instead of passing it to what lies beneath.
    bar.HitTarget = true;
    Object& edge = bar.AddChild("Edge");
    edge.Stretch = Insets{0, 0, 0, -3};
    edge.StretchMax = {1, 0};
    edge.Add<Fill>(kit::Colors::Gold);
    BuildWheel(bar, lobby);
    Feature(bar, "WhatsHot", "🔥", "WHAT'S HOT", {{220, -50}, {150, 96}, {0, 1}})
        .OnClick.Add(lobby, &LobbyScreen::OnWhatsHotClick);
    // The lookup result is used without a null check, so the name must stay the one given to
    // Feature above.
    lobby.WhatsHotBtn = bar.Find("WhatsHot")->Get<Button>();
    BuildHourlyBonus(bar, lobby);
    Feature(bar, "TvRoom", "📺", "TV ROOM", {{-220, -50}, {150, 96}, {1, 1}})
        .OnClick.Add(lobby, &LobbyScreen::OnZelvoClick);
    Feature(bar, "VipClub", "💎", "VIP CLUB", {{-80, -50}, {150, 96}, {1, 1}})
        .OnClick.Add(lobby, &LobbyScreen::OnGemClubClick);
    lobby.GemClubBtn = bar.Find("VipClub")->Get<Button>();
}

}  // namespace Quimbel

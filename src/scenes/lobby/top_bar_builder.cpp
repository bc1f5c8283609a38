/*
 * Assembles the bar across the top of the screen and wires it to two components on the same
 * object: LobbyTopBar, which receives the clicks and the parts that change with the player's
 * place, and UserDataUI, which receives the texts and the slider that show the player's numbers.
 * BuildTopBar adds both components first, because the section builders store references to their
 * new parts in them. The settings menu comes last and is attached to the screen beside the bar,
 * not inside it.
 */
#include "scenes/lobby/top_bar_builder.h"

#include <fmt/format.h>

#include "core/widgets/change_text_size_rect.h"
#include "core/widgets/masked_slider.h"
#include "core/widgets/number_animator.h"
#include "lobby/top_bar/lobby_top_bar.h"
#include "lobby/top_bar/user_data_ui.h"
#include "platform/engine/anim/animator.h"
#include "scenes/lobby/top_bar_menu.h"

namespace Quimbel {
namespace {

// Sets the bar's size, its stretch inset and its background together, so the three stay equal.
constexpr float BarHeight = 68;

// A guest's face: a smiling head on a backdrop of the digit's own colour.
std::string GuestAvatar(int digit) {
    // The digit picks both colours by remainder, so it must not be negative. Digit 7 gives skin 7
    // % 3 = 1 and backdrop 7 % 10 = 7; with ten backdrops, the digits 0 to 9 differ in backdrop
    // even where they share a skin.
    const Color skins[] = {Color::Hex(0xffcf9a), Color::Hex(0xf2b27a), Color::Hex(0xc98a58)};
    const Color backs[] = {Color::Hex(0xff7a59), Color::Hex(0x4fc3f7), Color::Hex(0x81c784),
                           Color::Hex(0xba68c8), Color::Hex(0xffd54f), Color::Hex(0x4db6ac),
                           Color::Hex(0xf06292), Color::Hex(0x7986cb), Color::Hex(0xaed581),
                           Color::Hex(0xff8a65)};
    const Color skin = skins[digit % 3];
    const Color back = backs[digit % 10];
    // Placeholder 0 is the backdrop, 1 the skin and 2 the dark purple used for both hair and
    // shoulders. The shoulders are a circle centred below the picture, at y 92 with radius 34, so
    // just its top, from y 58 down, shows in the 84-unit view.
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="84" height="84" viewBox="0 0 84 84">)~"
        R"~(<circle cx="42" cy="42" r="42" fill="{0}"/><circle cx="42" cy="92" r="34" fill="{2}"/>)~"
        R"~(<circle cx="42" cy="40" r="22" fill="{1}"/><circle cx="34" cy="37" r="3" fill="#2a0f3d"/>)~"
        R"~(<circle cx="50" cy="37" r="3" fill="#2a0f3d"/>)~"
        R"~(<path d="M33 47 Q42 55 51 47" stroke="#2a0f3d" stroke-width="3" fill="none" stroke-linecap="round"/>)~"
        R"~(<path d="M20 34 Q42 6 64 34 Q42 22 20 34 Z" fill="{2}"/></svg>)~",
        back.Css(), skin.Css(), Color::Hex(0x3a1670).Css());
}

Object& Pill(Object& parent, const std::string& name, const kit::Place& place) {
    Object& pill = kit::Node(parent, name, place);
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x12062a), Color::Hex(0x2a1250));
    look.Frame = {{0, Color::Hex(0x9a6ad8)}, {1, Color::Hex(0x4a2090)}};
    look.FrameWidth = 3;
    // Half the height as radius turns the short ends into half circles: 21 for a pill 42 high.
    look.Radius = place.Size.y / 2;
    look.Gloss = 0.05f;
    pill.Add<Image>(Sprite::Document(Svg::Panel(place.Size, look)));
    return pill;
}

// A round gold-rimmed button holding a symbol.
Button& RoundButton(Object& parent, const std::string& name, const std::string& emoji,
                    const kit::Place& place) {
    Object& node = kit::Node(parent, name, place);
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x5a2aa8), Color::Hex(0x240c4c));
    look.Frame = {{0, kit::Colors::GoldLight}, {1, kit::Colors::GoldDark}};
    look.FrameWidth = 4;
    // Half the width as radius gives a circle just when the place is square, as the 52 by 52
    // callers make it.
    look.Radius = place.Size.x / 2;
    node.Add<Image>(Sprite::Document(Svg::Panel(place.Size, look)));
    // The symbol lies over the button, so its input is off and a tap on it still reaches the
    // button.
    kit::Symbol(node, "Symbol", emoji, {{0, 0}, place.Size * 0.62f}).GetObject().InputEnabled = false;
    return node.Add<Button>();
}

void BuildProfile(Object& bar, LobbyTopBar& top) {
    Button& profile = RoundButton(bar, "Profile", "", {{36, 0}, {52, 52}, {0, 0.5f}});
    profile.OnClick.Add(top, &LobbyTopBar::OnUserPicClick);
    Object& picture = kit::Node(profile.GetObject(), "Picture", {{0, 0}, {42, 42}});
    picture.InputEnabled = false;
    top.ProfileImage = picture.Add<Image>();
    // The faces are added in digit order, so the index in GuestImages is the digit itself.
    for (int digit = 0; digit < 10; ++digit) top.GuestImages.push_back(Sprite::Document(GuestAvatar(digit)));
    top.ProfileFrame = profile.GetObject();
    // Home takes exactly the place of the profile button. Both are handed to LobbyTopBar, which
    // has to show one at a time; neither is hidden here.
    Button& home = RoundButton(bar, "Home", "🏠", {{36, 0}, {52, 52}, {0, 0.5f}});
    home.OnClick.Add(top, &LobbyTopBar::OnLobbyClick);
    top.HomeButton = home.GetObject();
}

void BuildBalance(Object& bar, UserDataUI& user) {
    Object& pill = Pill(bar, "Balance", {{186, 0}, {216, 42}, {0, 0.5f}});
    kit::Shape(pill, "Coin", Svg::Coin(60), {{-96, 0}, {50, 50}});
    Label& balance = kit::Text(pill, "Amount", "0", kit::Money(28), {{14, 1}, {168, 34}});
    balance.GetObject().Add<NumberAnimator>();
    // The amount's box follows its digits, up to the room the pill has.
    auto& sizer = balance.GetObject().Add<ChangeTextSizeRect>();
    sizer.m_NumericText = balance;
    sizer.m_TextRect = balance.GetObject();
    // Matches the label's own width. Centred at 14, the text spans -70 to 98, and the coin's right
    // edge lies at -71, so a larger limit would let long amounts run over the coin.
    sizer.m_MaxWidth = 168;
    user.BalanceText = balance;
}

// The store button; its second face announces the store's bonus and takes turns with the first.
void BuildStoreButton(Object& bar, LobbyTopBar& top) {
    Button& store =
        kit::MakeButton(bar, "Store", {"BUY COINS", {{-60, 0}, {190, 54}}, kit::ButtonColor::Green, 26});
    store.OnClick.Add(top, &LobbyTopBar::OnStoreClick);
    Object& button = store.GetObject();
    Object& bonus =
        kit::Text(button, "Bonus", "FREE BONUS!", kit::Heading(22), {{0, 0}, {170, 36}}).GetObject();
    // Starts hidden to agree with the "Store" clip, where the label shows and the bonus does not.
    bonus.SetActive(false);
    kit::Symbol(button, "Gift", "🎁", {{92, -14}, {40, 40}}).GetObject().InputEnabled = false;
    auto& animator = button.Add<Animator>();
    animator.AddClip(
        {"Store",
         true,
         1,
         {{"Label", Channel::Active, Curve::Constant(1)}, {"Bonus", Channel::Active, Curve::Constant(0)}}});
    // The two texts trade places at 0.15 s, when the button is squashed to a fifth of its height,
    // so the flip hides the change. The empty path stands for the button itself, and ToStore
    // mirrors this clip.
    animator.AddClip({"ToBonus",
                      false,
                      0.3f,
                      {{"Label", Channel::Active, {{0, 1}, {0.15f, 0}}},
                       {"Bonus", Channel::Active, {{0, 0}, {0.15f, 1}}},
                       {"", Channel::ScaleY, {{0, 1}, {0.15f, 0.2f}, {0.3f, 1}}}}});
    animator.AddClip({"Bonus",
                      true,
                      1,
                      {{"Label", Channel::Active, Curve::Constant(0)},
                       {"Bonus", Channel::Active, Curve::Constant(1)},
                       {"Gift", Channel::Scale, {{0, 1}, {0.5f, 1.2f}, {1, 1}}}}});
    animator.AddClip({"ToStore",
                      false,
                      0.3f,
                      {{"Label", Channel::Active, {{0, 0}, {0.15f, 1}}},
                       {"Bonus", Channel::Active, {{0, 1}, {0.15f, 0}}},
                       {"", Channel::ScaleY, {{0, 1}, {0.15f, 0.2f}, {0.3f, 1}}}}});
    // Both resting states wait for the same trigger, so whoever raises "switch" need not know
    // which face is showing.
    animator.AddTransition({"Store", "ToBonus", Animator::When::Trigger, "switch"});
    animator.AddTransition({"ToBonus", "Bonus", Animator::When::End});
    animator.AddTransition({"Bonus", "ToStore", Animator::When::Trigger, "switch"});
    animator.AddTransition({"ToStore", "Store", Animator::When::End});
    top.StoreButtonAnimator = animator;
}

// Level star and experience bar, then the lucky coins, at the right end before the settings.
void BuildProgress(Object& bar, UserDataUI& user) {
    // These places count back from the bar's right end. The meter covers -375 to -205 and the star
    // -405 to -355, so the star overlaps the meter's left end by 20; it is added later to lie on
    // top. The lucky coins cover -190 to -90, which leaves room for the settings button from -62
    // to -10.
    Object& meterHolder = kit::Node(bar, "Experience", {{-290, 0}, {170, 30}, {1, 0.5f}});
    const kit::Meter meter = kit::MakeMeter(meterHolder, "Meter", {{0, 0}, {170, 30}});
    auto& slider = meterHolder.Add<MaskedSlider>();
    slider.PercentageText = *meter.Text;
    slider.Filler = meter.Fill->Get<Image>();
    // The widths for an empty and a full bar. The full one is read from the meter just built, so
    // it follows a change of the meter's size.
    slider.FillerImageSizes = {0, meter.Fill->Size.x};
    user.XPSlider = slider;
    Object& star = kit::Node(bar, "Level", {{-380, 0}, {50, 50}, {1, 0.5f}});
    kit::Symbol(star, "Star", "⭐", {{0, 0}, {50, 50}});
    user.LevelText = kit::Text(star, "Number", "1", kit::Heading(17), {{0, 3}, {30, 20}});
    Object& lucky = kit::Node(bar, "Lucky", {{-140, 0}, {100, 40}, {1, 0.5f}});
    kit::Symbol(lucky, "Clover", "🍀", {{-32, 0}, {36, 36}});
    user.LuckyCoinsText = kit::Text(lucky, "Amount", "0", kit::Heading(24), {{20, 1}, {60, 30}});
}

}  // namespace

LobbyTopBar& BuildTopBar(Object& screen) {
    Object& bar = kit::Node(screen, "TopBar", {{0, 0}, {0, BarHeight}, {0.5f, 0}});
    bar.Pivot = {0.5f, 0};
    bar.Stretch = Insets{0, 0, 0, 0};
    bar.StretchMin = {0, 0};
    bar.StretchMax = {1, 0};
    // Both vertical anchors sit on the screen's top edge, so the height comes from this negative
    // inset, which pushes the bottom 68 units below that edge.
    bar.Stretch->Bottom = -BarHeight;
    // Makes the bare stretches of the bar take taps too, instead of letting them through to the
    // scene beneath.
    bar.HitTarget = true;
    auto& top = bar.Add<LobbyTopBar>();
    auto& user = bar.Add<UserDataUI>();
    bar.Add<Image>(Sprite::Document(
        Svg::Panel({1560, BarHeight}, {.Fill = Svg::Vertical(Color::Hex(0x3a1670), Color::Hex(0x1c0838)),
                                       .Frame = {},
                                       .Radius = 0,
                                       .Gloss = 0.1f})));
    Object& edge = kit::Node(bar, "Edge", {{0, 0}, {0, 3}, {0.5f, 1}});
    // Anchored to the bar's bottom edge, with its top 3 units above it, the gold line lies inside
    // the bar.
    edge.Stretch = Insets{0, -3, 0, 0};
    edge.StretchMin = {0, 1};
    edge.Add<Fill>(kit::Colors::Gold);
    BuildProfile(bar, top);
    BuildBalance(bar, user);
    BuildStoreButton(bar, top);
    BuildProgress(bar, user);
    Button& settings = RoundButton(bar, "Settings", "⚙️", {{-36, 0}, {52, 52}, {1, 0.5f}});
    settings.OnClick.Add(top, &LobbyTopBar::OnSettingsButtonClick);
    // Built after the bar, the tint and the menu come later among the screen's children and so lie
    // above it.
    BuildTopBarMenu(screen, top);
    return top;
}

}  // namespace Quimbel

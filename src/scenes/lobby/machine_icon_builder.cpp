#include "core/widgets/motion_effects.h"
#include "core/widgets/number_animator.h"
#include "lobby/lobby_elimination_icon.h"
#include "lobby/lobby_machine_icon.h"
#include "lobby/lobby_screen.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/lobby_scene.h"

namespace Quimbel {
namespace {

constexpr glm::vec2 IconSize{218, 218};

TextStyle MachineTitle() {
    TextStyle style = kit::Title(30);
    style.OutlineWidth = 2.5f;
    return style;
}

// A badge on the icon's top edge, from its left corner, or from its right one.
Object& Badge(Object& icon, const std::string& name, const std::string& text, float width,
              kit::ButtonColor color, bool right = false) {
    const float x = IconSize.x / 2 - 14 - width / 2;
    Object& badge =
        kit::Banner(icon, name, text, {{right ? x : -x, -IconSize.y / 2 + 2}, {width, 34}}, color);
    badge.InputEnabled = false;
    badge.SetActive(false);
    return badge;
}

// A round mark at the top right, under the contest's badge: the content is not on the device yet.
Object& DownloadMark(Object& icon) {
    Object& mark = kit::Node(icon, "Download", {{-30, 48}, {52, 52}, {1, 0}});
    mark.InputEnabled = false;
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x6cc8ff), Color::Hex(0x1a6fe0));
    look.Frame = {{0, kit::Colors::GoldLight}, {1, kit::Colors::GoldDark}};
    look.Radius = 26;
    look.FrameWidth = 4;
    mark.Add<Image>(Sprite::Document(Svg::Panel({52, 52}, look)));
    kit::Symbol(mark, "Arrow", "⬇️", {{0, 0}, {32, 32}});
    mark.SetActive(false);
    return mark;
}

// While the content downloads: a veil, the turning ring and a bar that fills with the bytes.
Object& LoadingView(Object& icon, LobbyMachineIcon& behaviour) {
    Object& view = kit::Node(icon, "Loading", {{0, 0}, IconSize - glm::vec2{14, 14}});
    view.InputEnabled = false;
    Svg::PanelLook veil;
    veil.Fill = Svg::Vertical(Color::Hex(0x12062a, 0.55f), Color::Hex(0x12062a, 0.75f));
    veil.Radius = 20;
    veil.Gloss = 0;
    veil.Rim = Color::Hex(0x12062a, 0);  // the machine's art shows through
    view.Add<Image>(Sprite::Document(Svg::Panel(view.Size, veil)));
    // The ring's dots are drawn to lead a clockwise turn; mirrored, they lead this one.
    Object& ring = kit::Node(view, "Spinner", {{0, -26}, {70, 70}});
    ring.Add<Image>(Sprite::Document(Svg::Spinner(70, kit::Colors::GoldLight))).FlipX = true;
    ring.Add<RotateDownloadIcon>().RotationSpeed = 300;
    const kit::Meter meter = kit::MakeMeter(view, "Progress", {{0, 44}, {160, 26}}, Color::Hex(0x34b81c));
    meter.Text->SetText("0%");
    behaviour.ProgressFill = meter.Fill;
    behaviour.ProgressText = *meter.Text;
    view.SetActive(false);
    return view;
}

// During a lottery: the prize that grows, on a gold ribbon between the picture's art and the name.
void RewardRibbon(Object& icon, LobbyMachineIcon& behaviour) {
    Object& holder = kit::Node(icon, "Lottery", {{0, 47}, {176, 34}});
    holder.InputEnabled = false;
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(kit::Colors::GoldLight, kit::Colors::GoldDark);
    look.Frame = {{0, Color::Hex(0xfffbe0)}, {1, Color::Hex(0x7a4608)}};
    look.FrameWidth = 3;
    look.Radius = 17;
    holder.Add<Image>(Sprite::Document(Svg::Panel(holder.Size, look)));
    kit::Symbol(holder, "Ticket", "🎟️", {{-70, 0}, {28, 28}});
    Label& reward = kit::Text(holder, "Reward", "0", kit::Money(22), {{14, 1}, {130, 28}});
    reward.GetObject().Add<NumberAnimator>();
    behaviour.p_RewardText = reward;
    behaviour.p_RewardTextHolder = holder;
    holder.SetActive(false);
}

// The parts every machine icon has, on the icon's own behaviour.
void BuildIconParts(Object& icon, LobbyMachineIcon& behaviour) {
    Button& button = icon.Add<Button>();
    button.OnClick.Add(behaviour, &LobbyMachineIcon::OnMachineClick);
    behaviour.MachineButton = button;
    Object& opening = kit::PictureFrame(icon, "Frame", {{0, 0}, IconSize}, 9);
    opening.Parent()->HitTarget = false;
    Object& picture = kit::Node(opening, "Art", {{0, 0}, IconSize});
    picture.Stretch = Insets{};
    behaviour.Picture = picture.Add<Image>(Sprite::Document(
        Svg::Backdrop(IconSize, Color::Hex(0xb07cff), Color::Hex(0x4a1790), Color::Hex(0xffffff, 0.18f), 3)));
    kit::Shape(picture, "Glow", Svg::Glow(200, Color::Hex(0xffffff, 0.45f)), {{0, -30}, {200, 170}});
    behaviour.SymbolText = kit::Symbol(picture, "Symbol", "🎰", {{0, -30}, {118, 118}});
    behaviour.AccentText = kit::Symbol(picture, "Accent", "", {{64, 10}, {58, 58}});
    // The frame's border is drawn over the picture; move it back on top.
    if (Object* border = opening.Parent()->Find("Border")) border->SetSiblingIndex(99);
    Object& plate = kit::Node(icon, "Plate", {{0, -26}, {186, 46}, {0.5f, 1}});
    plate.InputEnabled = false;
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x1c0b3e, 0.82f), Color::Hex(0x0d0520, 0.9f));
    look.Radius = 16;
    look.Gloss = 0.08f;
    plate.Add<Image>(Sprite::Document(Svg::Panel(plate.Size, look)));
    behaviour.TitleText = kit::Text(plate, "Title", "", MachineTitle(), {{0, 0}, {172, 40}});
    behaviour.p_featuredLabel = Badge(icon, "Featured", "FEATURED", 124, kit::ButtonColor::Gold);
    behaviour.p_newLabel = Badge(icon, "New", "NEW", 88, kit::ButtonColor::Red);
    RewardRibbon(icon, behaviour);
    behaviour.p_DownloadIcon = DownloadMark(icon);
    behaviour.p_LoadingIcon = LoadingView(icon, behaviour);
}

// The contest's faces: a live badge in the corner the other badges leave free, and, above the
// lottery's ribbon and under the art, a call to spin or the time until the next contest.
void ContestParts(Object& icon, LobbyElminiationMachineIcon& behaviour) {
    behaviour.LiveNowIcon = Badge(icon, "Live", "LIVE", 80, kit::ButtonColor::Green, true);
    Object& spin = kit::Banner(icon, "SpinNow", "SPIN NOW!", {{0, 13}, {150, 32}}, kit::ButtonColor::Gold);
    spin.InputEnabled = false;
    spin.SetActive(false);
    behaviour.SpinNowIcon = spin;
    Object& starts = kit::Node(icon, "StartsIn", {{0, 13}, {176, 30}});
    starts.InputEnabled = false;
    Svg::PanelLook look;
    look.Fill = Svg::Vertical(Color::Hex(0x1c0b3e, 0.85f), Color::Hex(0x0d0520, 0.9f));
    look.Radius = 15;
    starts.Add<Image>(Sprite::Document(Svg::Panel(starts.Size, look)));
    TextStyle caption = kit::Heading(14);
    caption.Align = TextAlign::Left;
    kit::Text(starts, "Caption", "STARTS IN", caption, {{-38, 1}, {84, 20}});
    starts.SetActive(false);
    behaviour.StartsInLabel = starts;
    TextStyle clock = kit::Money(19);
    clock.Align = TextAlign::Right;
    Label& counter = kit::Text(icon, "Counter", "", clock, {{37, 14}, {90, 24}});
    counter.GetObject().InputEnabled = false;
    counter.GetObject().SetActive(false);
    behaviour.Counter = counter;
}

}  // namespace

LobbyMachineIcon& BuildMachineIcon(Object& container) {
    Object& icon = kit::Node(container, "MachineIcon", {{0, 0}, IconSize});
    auto& behaviour = icon.Add<LobbyMachineIcon>();
    BuildIconParts(icon, behaviour);
    return behaviour;
}

LobbyElminiationMachineIcon& BuildEliminationIcon(Object& container) {
    Object& icon = kit::Node(container, "MachineIcon", {{0, 0}, IconSize});
    auto& behaviour = icon.Add<LobbyElminiationMachineIcon>();
    BuildIconParts(icon, behaviour);
    ContestParts(icon, behaviour);
    // The download's veil stays over everything.
    if (Object* loading = icon.Find("Loading")) loading->SetSiblingIndex(99);
    return behaviour;
}

}  // namespace Quimbel

/*
 * Builds the pieces of a scene as small trees of objects under a parent the caller passes in. A
 * child is created and placed first, then given its image, label or other component, and larger
 * pieces are put together from smaller ones. Artwork is written as SVG for the exact size in the
 * Place, so changing an object's Size later does not redraw its corners and borders. The fitting
 * and stacking components go on correcting scale and positions in LateUpdate after the tree is
 * built.
 */
#include "scenes/kit/kit.h"

#include <algorithm>

#include "platform/engine/anim/animator.h"

namespace Quimbel::kit {
namespace {

// The order of the fields matters, because TonesOf fills them by position. Edge colours both the
// rim and the lip of a button.
struct ButtonTones {
    Color Top, Bottom, Edge, Outline;
};

ButtonTones TonesOf(ButtonColor color) {
    switch (color) {
        case ButtonColor::Green:
            return {Color::Hex(0x8af25c), Color::Hex(0x2e9a1c), Color::Hex(0x1b5e10), Color::Hex(0x1d5a12)};
        case ButtonColor::Red:
            return {Color::Hex(0xff6b6b), Color::Hex(0xc8102e), Color::Hex(0x7a0a1c), Color::Hex(0x6e0818)};
        case ButtonColor::Blue:
            return {Color::Hex(0x6cc8ff), Color::Hex(0x1a6fe0), Color::Hex(0x0d3f8a), Color::Hex(0x0b357a)};
        case ButtonColor::Gold:
            return {Color::Hex(0xfff0a0), Color::Hex(0xf0a81e), Color::Hex(0x9a5c0c), Color::Hex(0x7a4608)};
        case ButtonColor::Purple:
            return {Color::Hex(0xc184ff), Color::Hex(0x7230c8), Color::Hex(0x3f1678), Color::Hex(0x36105f)};
    }
    return {};
}

Svg::Gradient GoldFrame() {
    return {{0, Colors::GoldLight}, {0.45f, Colors::Gold}, {1, Colors::GoldDark}};
}

Svg::Gradient ToneFill(Tone tone) {
    switch (tone) {
        case Tone::Purple: return Svg::Vertical(Color::Hex(0x8a3ee0), Color::Hex(0x4a1790));
        case Tone::Gold: return Svg::Vertical(Color::Hex(0xffe38a), Color::Hex(0xe89a1c));
        case Tone::Night: return Svg::Vertical(Color::Hex(0x2a1250), Color::Hex(0x140828));
        case Tone::Teal: return Svg::Vertical(Color::Hex(0x2bc4c0), Color::Hex(0x0f6a80));
    }
    return {};
}

}  // namespace

TextStyle Title(float size) {
    TextStyle style;
    style.Face = FontFace::Display;
    style.Size = size;
    style.Fill = Color::Hex(0xfffbe6);
    style.FillBottom = Color::Hex(0xffc93c);
    style.Outline = Colors::Plum;
    style.OutlineWidth = std::max(2.0f, size * 0.06f);
    style.Shadow = Color::Hex(0x000000, 0.45f);
    style.ShadowOffset = {0, size * 0.05f};
    return style;
}

TextStyle Heading(float size) {
    TextStyle style;
    style.Face = FontFace::Black;
    style.Size = size;
    style.Outline = Colors::Plum;
    style.OutlineWidth = std::max(1.5f, size * 0.07f);
    return style;
}

TextStyle Body(float size) {
    TextStyle style;
    style.Face = FontFace::Bold;
    style.Size = size;
    style.Fill = Color::Hex(0xf6eeff);
    return style;
}

TextStyle Money(float size) {
    TextStyle style = Heading(size);
    style.Fill = Color::Hex(0xfff6c4);
    style.FillBottom = Color::Hex(0xffb81c);
    style.Outline = Color::Hex(0x4a2306);
    return style;
}

// Leaves Pivot alone, so a piece that grows or slides from one edge must set it afterwards, as
// MakeMeter does.
Object& Node(Object& parent, const std::string& name, const Place& place) {
    Object& node = parent.AddChild(name);
    node.Position = place.At;
    node.Size = place.Size;
    node.Anchor = place.Anchor;
    return node;
}

Object& FullScreen(Object& parent, const std::string& name) {
    Object& node = parent.AddChild(name);
    node.Stretch = Insets{};
    return node;
}

Image& Picture(Object& parent, const std::string& name, const std::string& picture, const Place& place) {
    return Node(parent, name, place).Add<Image>(Sprite::Named(picture));
}

Image& Shape(Object& parent, const std::string& name, std::string svg, const Place& place) {
    return Node(parent, name, place).Add<Image>(Sprite::Document(std::move(svg)));
}

Label& Text(Object& parent, const std::string& name, const std::string& text, const TextStyle& style,
            const Place& place) {
    return Node(parent, name, place).Add<Label>(text, style);
}

Label& Paragraph(Object& parent, const std::string& name, const std::string& text, const Place& place,
                 float size) {
    Label& label = Text(parent, name, text, Body(size), place);
    label.Wrap = true;
    return label;
}

Label& Symbol(Object& parent, const std::string& name, const std::string& emoji, const Place& place) {
    TextStyle style;
    style.Face = FontFace::Emoji;
    style.Size = place.Size.y * 0.82f;
    return Text(parent, name, emoji, style, place);
}

Object& Panel(Object& parent, const std::string& name, const Place& place, Tone tone) {
    Object& panel = Node(parent, name, place);
    Svg::PanelLook look;
    look.Fill = ToneFill(tone);
    look.Frame = GoldFrame();
    // The corner radius is a fifth of the height, capped at 30 from 150 high. The frame is 2.5% of
    // the height, but 4 up to a height of 160 and 9 from 360.
    look.Radius = std::min(30.0f, place.Size.y * 0.2f);
    look.FrameWidth = std::clamp(place.Size.y * 0.025f, 4.0f, 9.0f);
    panel.Add<Image>(Sprite::Document(Svg::Panel(place.Size, look)));
    panel.HitTarget = true;  // a panel is solid: taps do not fall through it
    return panel;
}

Object& DialogPanel(Object& parent, const DialogLook& look) {
    Object& panel = Panel(parent, "Panel", {{0, 16}, look.Size}, look.Body);
    if (!look.Title.empty()) {
        // Without a given width the ribbon grows by 26 for each byte of the title: 8 ASCII letters
        // give 200 + 208 = 408. The cap of 86%, 550.4 on a panel 640 wide, keeps it narrower than
        // the panel.
        const float width = look.TitleWidth > 0
                                ? look.TitleWidth
                                : std::min(look.Size.x * 0.86f, 200.0f + look.Title.size() * 26.0f);
        Banner(panel, "Title", look.Title, {{0, -8}, {width, 92}, {0.5f, 0}});
    }
    if (look.Close) CloseButton(panel, "Close", {{-14, 14}, {64, 64}, {1, 0}});
    return panel;
}

// The layers are the backing on the frame itself, then the opening, then the border. Content
// belongs in the returned opening: added to the frame, it would not be clipped by the mask.
Object& PictureFrame(Object& parent, const std::string& name, const Place& place, float border) {
    Object& frame = Node(parent, name, place);
    frame.HitTarget = true;
    const float radius = std::min(28.0f, place.Size.y * 0.1f);
    Svg::PanelLook backing;
    backing.Fill = ToneFill(Tone::Night);
    backing.Radius = radius;
    backing.Gloss = 0;
    frame.Add<Image>(Sprite::Document(Svg::Panel(place.Size, backing)));
    Object& opening = frame.AddChild("Picture");
    // One unit less than the border, so that the picture reaches just under the metal and no gap
    // shows at the seam: a border of 14 insets it by 13.
    opening.Stretch = Insets{border - 1, border - 1, border - 1, border - 1};
    opening.Add<Mask>();
    // The border covers the whole frame, so it must not take input, or it would keep taps from
    // what lies in the opening.
    Shape(frame, "Border", Svg::Frame(place.Size, border, radius, GoldFrame(), Colors::Plum),
          {{0, 0}, place.Size})
        .GetObject()
        .InputEnabled = false;
    return opening;
}

Button& MakeButton(Object& parent, const std::string& name, const ButtonLook& look) {
    Object& node = Node(parent, name, look.Where);
    const ButtonTones tones = TonesOf(look.Color);
    Svg::PanelLook shape;
    shape.Fill = {{0, tones.Top}, {0.55f, tones.Bottom}, {1, tones.Bottom}};
    shape.Frame = {{0, Colors::GoldLight}, {1, Colors::GoldDark}};
    shape.Radius = look.Where.Size.y * 0.5f;
    shape.FrameWidth = std::clamp(look.Where.Size.y * 0.06f, 2.5f, 6.0f);
    shape.Rim = tones.Edge;
    shape.Gloss = 0.35f;
    shape.Lip = true;
    shape.LipColor = tones.Edge;
    node.Add<Image>(Sprite::Document(Svg::Panel(look.Where.Size, shape)));
    if (!look.Text.empty()) {
        TextStyle style = Heading(look.TextSize > 0 ? look.TextSize : look.Where.Size.y * 0.46f);
        style.Outline = tones.Outline;
        // Raised by 3% of the height, because the lip along the bottom moves the middle of the
        // visible face upwards. On a button 80 high that is 2.4, against half a lip of 2.8.
        Label& label = Text(node, "Label", look.Text, style,
                            {{0, -look.Where.Size.y * 0.03f}, look.Where.Size * glm::vec2(0.84f, 0.8f)});
        label.GetObject().InputEnabled = false;
    }
    return node.Add<Button>();
}

// The button is round only in a square place, since its corner radius is half the height. The
// cross is a separate child that takes no input, so taps on it count for the button.
Button& CloseButton(Object& parent, const std::string& name, const Place& place) {
    Button& button = MakeButton(parent, name, {"", place, ButtonColor::Red});
    TextStyle cross = Heading(place.Size.y * 0.5f);
    cross.Outline = TonesOf(ButtonColor::Red).Outline;
    Text(button.GetObject(), "Cross", "X", cross, {{0, -2}, place.Size * 0.7f}).GetObject().InputEnabled =
        false;
    return button;
}

Object& Banner(Object& parent, const std::string& name, const std::string& text, const Place& place,
               ButtonColor color) {
    Object& banner = Node(parent, name, place);
    const ButtonTones tones = TonesOf(color);
    Svg::PanelLook shape;
    shape.Fill = Svg::Vertical(tones.Top, tones.Bottom);
    shape.Frame = GoldFrame();
    shape.Radius = place.Size.y * 0.5f;
    shape.FrameWidth = std::clamp(place.Size.y * 0.07f, 3.0f, 8.0f);
    shape.Gloss = 0.3f;
    banner.Add<Image>(Sprite::Document(Svg::Panel(place.Size, shape)));
    Text(banner, "Text", text, Title(place.Size.y * 0.62f),
         {{0, -place.Size.y * 0.04f}, place.Size * glm::vec2(0.86f, 0.9f)});
    return banner;
}

// The fill is made at full width, so the caller must scale it to the value to show. The height
// must be more than 10, as the frame takes at least 2 and the gap 3 on both sides. For 300 by 40
// the frame is 3.6, the inset 6.6 and the fill 286.8 by 26.8.
Meter MakeMeter(Object& parent, const std::string& name, const Place& place, Color fill) {
    Object& frame = Node(parent, name, place);
    Svg::PanelLook back;
    back.Fill = Svg::Vertical(Color::Hex(0x12062a), Color::Hex(0x2c1254));
    back.Frame = GoldFrame();
    back.Radius = place.Size.y * 0.5f;
    back.FrameWidth = std::clamp(place.Size.y * 0.09f, 2.0f, 5.0f);
    back.Gloss = 0;
    frame.Add<Image>(Sprite::Document(Svg::Panel(place.Size, back)));
    const float inset = back.FrameWidth + 3;
    Object& fillObject =
        Node(frame, "Fill", {{inset, 0}, {place.Size.x - 2 * inset, place.Size.y - 2 * inset}, {0, 0.5f}});
    // Together with the anchor on the left edge, this makes a smaller x scale shrink the bar
    // towards its left end, not its centre.
    fillObject.Pivot = {0, 0.5f};
    Svg::PanelLook bar;
    bar.Fill = Svg::Vertical(
        Color{std::min(1.0f, fill.R + 0.3f), std::min(1.0f, fill.G + 0.3f), std::min(1.0f, fill.B + 0.3f)},
        fill);
    bar.Radius = fillObject.Size.y * 0.5f;
    bar.Gloss = 0.4f;
    bar.Rim = fill.WithAlpha(0);
    fillObject.Add<Image>(Sprite::Document(Svg::Panel(fillObject.Size, bar)));
    Label& text =
        Text(frame, "Text", "", Heading(place.Size.y * 0.62f), {{0, 0}, place.Size * glm::vec2(0.9f, 0.9f)});
    return {&frame, &fillObject, &text};
}

SlidingMeter MakeSlidingMeter(Object& parent, const std::string& name, const Place& place, Color fill) {
    Meter plain = MakeMeter(parent, name, place, fill);
    Object& frame = *plain.Frame;
    Object& fillObject = *plain.Fill;
    // The track takes the fill's place and clips it; the fill becomes its full-width child.
    Object& track = Node(frame, "Track", {fillObject.Position, fillObject.Size, fillObject.Anchor});
    track.Pivot = fillObject.Pivot;
    track.Add<Mask>();
    // This must come before the fill changes parent, while its index still counts among the
    // frame's children. It keeps the track beneath the text.
    track.SetSiblingIndex(fillObject.SiblingIndex());
    fillObject.SetParent(track);
    // Starts empty: the fill is as wide as the track, so at minus that width it lies wholly
    // outside the mask. On a track 286.8 wide, x = -143.4 shows half.
    fillObject.Position = {-track.Size.x, 0};
    // Both markers share the fill's parent and anchor, so their positions can be given to the fill
    // as they are.
    Object& empty = Node(track, "Empty", {{-track.Size.x, 0}, {0, 0}, {0, 0.5f}});
    Object& full = Node(track, "Full", {{0, 0}, {0, 0}, {0, 0.5f}});
    return {&frame, &track, &fillObject, &empty, &full, plain.Text};
}

Particles& Burst(Object& parent, const std::string& name, const Place& place, bool coins) {
    auto& particles = Node(parent, name, place).Add<Particles>();
    particles.Picture = Sprite::Document(coins ? Svg::Coin(64) : Svg::Sparkle(64, Color::Hex(0xfff3a0)));
    particles.Size = coins ? glm::vec2(54, 54) : glm::vec2(36, 36);
    particles.GetObject().InputEnabled = false;
    return particles;
}

Object& Spinner(Object& parent, const std::string& name, const Place& place) {
    Object& spinner = Node(parent, name, place);
    spinner.Add<Image>(Sprite::Document(Svg::Spinner(place.Size.x, Colors::GoldLight)));
    Spin(spinner, 300);
    return spinner;
}

// Sized by the shorter side of the place, which it overhangs: for 200 by 200 the rays are 340
// across, the glow 260 and the symbol 156. Leave about 70 free around it in that case.
Object& Emblem(Object& parent, const std::string& name, const std::string& emoji, const Place& place,
               Color glow) {
    Object& emblem = Node(parent, name, place);
    emblem.InputEnabled = false;
    const float size = std::min(place.Size.x, place.Size.y);
    Object& rays = Shape(emblem, "Rays", Svg::Rays(size * 1.7f, glow.WithAlpha(glow.A * 0.55f)),
                         {{0, 0}, {size * 1.7f, size * 1.7f}})
                       .GetObject();
    Spin(rays, 14);
    Shape(emblem, "Glow", Svg::Glow(size * 1.3f, glow), {{0, 0}, {size * 1.3f, size * 1.3f}});
    Object& symbol = Symbol(emblem, "Symbol", emoji, {{0, 0}, {size * 0.78f, size * 0.78f}}).GetObject();
    Pulse(symbol, 0.05f, 1.8f);
    const glm::vec2 spots[] = {{-0.52f, -0.34f}, {0.5f, -0.18f}, {-0.36f, 0.42f}, {0.42f, 0.4f}};
    for (int i = 0; i < 4; ++i) {
        const float edge = size * (0.14f + 0.04f * (i % 2));
        Object& sparkle =
            Shape(emblem, "Sparkle", Svg::Sparkle(48, Color::Hex(0xfff6c0)), {spots[i] * size, {edge, edge}})
                .GetObject();
        // Periods from 1.3 to 2.35 seconds keep the four sparkles from twinkling in step.
        Pulse(sparkle, 0.4f, 1.3f + i * 0.35f);
    }
    return emblem;
}

// The tighter direction decides. A parent of 800 by 600 with a 3% margin has room for 752 by 564,
// so Needs of 940 by 600 gives min(1, 0.8, 0.94) = 0.8. This replaces the object's Scale, so put
// other scaling on a child.
void FitOnScreen::LateUpdate() {
    const Object* parent = GetObject().Parent();
    if (!parent || Needs.x <= 0 || Needs.y <= 0) return;
    const glm::vec2 room = parent->Size * (1 - 2 * Margin);
    const float scale = std::min({1.0f, room.x / Needs.x, room.y / Needs.y});
    // A parent with no size gives 0, which would make the object vanish; the last scale is kept
    // instead.
    if (scale > 0) GetObject().Scale = {scale, scale};
}

// The first pass adds up the heights to find the top of the group, the second places the children.
// Heights of 40 and 60 with a spacing of 10 make 110, so top starts at -55 and the centres land at
// -35 and 25. It counts Size, not Scale, and overwrites each shown child's anchor, pivot and y,
// but leaves x.
void VerticalStack::Arrange() {
    const auto& children = GetObject().Children();
    float height = 0;
    int shown = 0;
    for (const auto& child : children) {
        if (!child->ActiveSelf()) continue;
        height += child->Size.y;
        ++shown;
    }
    float top = -(height + Spacing * std::max(0, shown - 1)) / 2;
    for (const auto& child : children) {
        if (!child->ActiveSelf()) continue;
        child->Anchor = child->Pivot = {0.5f, 0.5f};
        child->Position.y = top + child->Size.y / 2;
        top += child->Size.y + Spacing;
    }
}

Object& Stack(Object& parent, const std::string& name, const Place& place, float spacing) {
    Object& stack = Node(parent, name, place);
    stack.Add<VerticalStack>().Spacing = spacing;
    return stack;
}

void Spin(Object& object, float degreesPerSecond) {
    Clip clip{"Spin", true, 1, {{"", Channel::Rotation, Curve::Between(0, degreesPerSecond, 1)}}};
    object.Add<Animator>().AddClip(std::move(clip));
}

// The curve ends at the scale it starts from, so the loop closes without a jump. With the defaults
// it peaks at 1.05 after 0.6 seconds.
void Pulse(Object& object, float amount, float period) {
    Clip clip{"Pulse",
              true,
              period,
              {{"",
                Channel::Scale,
                {{0, 1, Ease::InOutSine}, {period / 2, 1 + amount, Ease::InOutSine}, {period, 1}}}}};
    object.Add<Animator>().AddClip(std::move(clip));
}

}  // namespace Quimbel::kit

/*
 * Lays out a sample screen that puts the shared widgets to work together. The top bar, header and
 * tooltip sit on a screen canvas, while the gift picks, the spin button and the bonus star stand
 * in the world under a scaled stage. The builders only create objects and fill in component
 * fields; the widgets do the moving. The tooltip is the one piece shared between the two halves:
 * it is made on the canvas first and then handed to a pick in the world.
 */
#include "scenes/screens/widgets_showcase.h"

#include "core/screen/camera_size_controller.h"
#include "core/screen/game_object_scaler.h"
#include "core/screen/sprite_scaler.h"
#include "core/widgets/btn_handler.h"
#include "core/widgets/light_effects.h"
#include "core/widgets/masked_slider.h"
#include "core/widgets/mesh_btn_handler.h"
#include "core/widgets/motion_effects.h"
#include "core/widgets/number_animator.h"
#include "core/widgets/tooltip_popup.h"
#include "platform/engine/anim/skeleton.h"
#include "platform/engine/world/camera.h"
#include "scenes/kit/kit.h"

namespace Quimbel {
namespace {

// Design units per world unit at the 16:9 camera size: the stage is drawn in design units.
constexpr float StageScale = 1.0f / 72;

// Makes one face of a button. The radius is half the height, so the ends are full half circles: a
// face 104 high gets a radius of 52. One edge colour serves both the rim and the lip.
SpriteRef RoundButton(glm::vec2 size, Color top, Color bottom, Color edge) {
    Svg::PanelLook look;
    look.Fill = {{0, top}, {0.55f, bottom}, {1, bottom}};
    look.Frame = {{0, kit::Colors::GoldLight}, {1, kit::Colors::GoldDark}};
    look.Radius = size.y * 0.5f;
    look.FrameWidth = 6;
    look.Rim = edge;
    look.Gloss = 0.4f;
    look.Lip = true;
    look.LipColor = edge;
    return Sprite::Document(Svg::Panel(size, look));
}

Object& ScreenCanvas(Object& root, const std::string& name) {
    Object& canvas = kit::FullScreen(root, name);
    canvas.Add<Canvas>();
    return canvas;
}

void BuildBackground(Object& root) {
    Object& back = root.AddChild("Background");
    // In world units, since this object is outside the scaled stage: 1280 by 720 design units
    // divided by 72 give 17.78 by 10.
    back.Size = {17.78f, 10};
    back.Add<Image>(Sprite::Document(Svg::Backdrop({1280, 720}, Color::Hex(0x1f6fb8), Color::Hex(0x0a1f4a),
                                                   Color::Hex(0x7fd0ff, 0.18f), 11)));
    auto& scaler = back.Add<SpriteScaler>();
    scaler.FitToScreenWidth = scaler.FitToScreenHeight = true;
}

void BuildTopBar(Object& hud) {
    Object& bar = kit::Node(hud, "TopBar", {{0, 0}, {0, 76}, {0.5f, 0}});
    bar.Stretch = Insets{};
    // Pins both the top and the bottom of the stretch to the screen's top edge; the bottom inset
    // of -76 then pushes the lower side down, giving a bar 76 high at any screen width.
    bar.StretchMax = {1, 0};
    bar.Stretch->Bottom = -76;
    bar.Add<Image>(Sprite::Document(
        Svg::Panel({1280, 76}, {.Fill = Svg::Vertical(Color::Hex(0x3a1a6e), Color::Hex(0x1c0b3a)),
                                .Frame = {{0, kit::Colors::GoldLight}, {1, kit::Colors::GoldDark}},
                                .Radius = 0,
                                .FrameWidth = 3})));

    Object& balance = kit::Panel(bar, "Balance", {{30, 0}, {360, 52}, {0, 0.5f}}, kit::Tone::Night);
    // The pivot is on the same side as the anchor, so the box keeps its 30 units from the left
    // edge however wide the screen is. The level box mirrors this on the right.
    balance.Pivot = {0, 0.5f};
    kit::Shape(balance, "Coin", Svg::Coin(64), {{-150, 0}, {60, 60}});
    auto& amount = kit::Text(balance, "Amount", "", kit::Money(34), {{24, 0}, {270, 44}});
    // Counts up from zero and ends on 2,450,900, with the thousands separated.
    amount.GetObject().Add<NumberAnimator>().AnimateTo(0, 2450900, false, 1, "#,##0", 0);

    Object& level = kit::Node(bar, "Level", {{-30, 0}, {380, 52}, {1, 0.5f}});
    level.Pivot = {1, 0.5f};
    kit::Meter meter = kit::MakeMeter(level, "Meter", {{20, 0}, {320, 36}});
    kit::Symbol(level, "Star", "⭐", {{-170, 0}, {64, 64}});
    auto& slider = meter.Frame->Add<MaskedSlider>();
    slider.Filler = meter.Fill->Get<Image>();
    slider.PercentageText = *meter.Text;
    // The fill's width as built is taken as the full end of the range, so it has to be read before
    // the slider starts changing it. The value of 0.64 then stands for 64 percent of the way from
    // 0 to that width.
    slider.FillerImageSizes = {0, meter.Fill->Size.x};
    slider.Value = 0.64f;
}

// The skeleton is made of ordinary objects: Bones builds them, and the animations reach them by
// name, with a path such as Body/Glow for a child. Renaming a node here means renaming it in the
// tracks too. The looping clip ends on the values it began with, so it repeats without a jump.
SkeletonDataRef StarSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    data->Bones = [](Object& bones) {
        Object& body = kit::Node(bones, "Body", {{0, 0}, {230, 230}});
        kit::Shape(body, "Glow", Svg::Glow(230, Color::Hex(0xffd34a, 0.8f)), {{0, 0}, {230, 230}});
        kit::Symbol(body, "Star", "🌟", {{0, -14}, {140, 140}});
        TextStyle caption = kit::Heading(34);
        kit::Text(body, "Caption", "BONUS", caption, {{0, 78}, {200, 44}});
    };
    data->Animations = {
        {"start", false, 0, {{"Body", Channel::Scale, {{0, 0, Ease::OutBack}, {0.6f, 1}}}}},
        {"animation",
         true,
         1.6f,
         {{"Body", Channel::Scale, {{0, 1, Ease::InOutSine}, {0.8f, 1.08f, Ease::InOutSine}, {1.6f, 1}}},
          {"Body/Glow",
           Channel::Alpha,
           {{0, 0.6f, Ease::InOutSine}, {0.8f, 1, Ease::InOutSine}, {1.6f, 0.6f}}}}},
    };
    return data;
}

// The phase is 1 or -1 and sets which way the box leans first: with 1 it swings from -5 to 5 and
// back in 1.8 seconds, with -1 from 5 to -5 and back.
SkeletonDataRef GiftSkeleton(float phase) {
    auto data = std::make_shared<SkeletonData>();
    data->Bones = [](Object& bones) {
        Object& box = kit::Panel(bones, "Box", {{0, 0}, {170, 170}}, kit::Tone::Gold);
        box.HitTarget = false;  // the pick's own object takes the pointer
        kit::Symbol(box, "Gift", "🎁", {{0, -4}, {118, 118}});
    };
    const float t = 1.8f;
    data->Animations = {
        {"idle",
         true,
         t,
         {{"Box",
           Channel::Rotation,
           {{0, -5 * phase, Ease::InOutSine}, {t / 2, 5 * phase, Ease::InOutSine}, {t, -5 * phase}}}}}};
    return data;
}

// The title and its lights hang under the top bar, in screen space; the picks are in the world.
void BuildHeader(Object& hud) {
    Object& header = kit::Node(hud, "Header", {{0, 88}, {940, 84}, {0.5f, 0}});
    // Hangs from its top edge, so 88 leaves a gap of 12 under the bar of 76.
    header.Pivot = {0.5f, 0};
    kit::Banner(header, "Title", "PICK A GIFT", {{0, 0}, {440, 84}}, kit::ButtonColor::Red);
    Object& lights = kit::Node(header, "Lights", {{0, 0}, {940, 40}});
    auto& blinker = lights.Add<christmaslightblinker>();
    for (int i = 0; i < 8; ++i) {
        const Color tint = i % 2 ? Color::Hex(0xfff1a0) : Color::Hex(0xff7ad0);
        // The first four bulbs run outwards on the left, from -255 to -441, and the other four
        // mirror them on the right. The title reaches 220 to each side, so the nearest bulb, 18 in
        // radius, stays clear of it.
        const float x = (i < 4 ? -1 : 1) * (255 + (i % 4) * 62.0f);
        Object& bulb = kit::Shape(lights, "Bulb", Svg::Glow(40, tint), {{x, 0}, {36, 36}}).GetObject();
        blinker.BlinkLights.emplace_back(bulb);
    }
}

void BuildPicks(Object& stage, TooltipPopup& tooltip) {
    for (int i = 0; i < 3; ++i) {
        Object& pick =
            kit::Node(stage, "Pick" + std::to_string(i + 1), {{-210 + i * 210.0f, 60}, {170, 170}});
        auto& skeleton = pick.Add<SkeletonAnimation>();
        // The middle gift gets 1 and the outer two -1, so neighbours rock in opposite directions.
        skeleton.SetSkeletonData(GiftSkeleton(i % 2 ? 1 : -1));
        skeleton.SetAnimation(0, "idle", true);
        pick.Add<TargetButton>();
        // Only the middle gift carries a tooltip; the others just take the click.
        if (i == 1) {
            auto& item = pick.Add<ItemButton>();
            item.tooltipPopup = tooltip;
            item.content = "10 FREE SPINS";
            item.textColor = kit::Colors::Gold;
        }
    }
    Object& waiting = kit::Node(stage, "Waiting", {{0, 196}, {420, 40}});
    kit::Text(waiting, "Text", "CHOOSE ONE", kit::Heading(28), {{-20, 0}, {260, 40}});
    auto& dots = waiting.Add<DotsEffect>();
    for (int i = 0; i < 3; ++i) {
        Object& dot =
            kit::Text(waiting, "Dot", ".", kit::Heading(40), {{84 + i * 16.0f, -6}, {20, 40}}).GetObject();
        // The dots start hidden and are listed from left to right, the order in which DotsEffect
        // gets them.
        dot.SetActive(false);
        dots.dots.emplace_back(dot);
    }
}

void BuildButtons(Object& stage) {
    Object& cluster = kit::Node(stage, "SpinCluster", {{-420, 225}, {260, 260}});
    Object& rays =
        kit::Shape(cluster, "Rays", Svg::Rays(260, Color::Hex(0xfff2a8, 0.55f)), {{0, 0}, {260, 260}})
            .GetObject();
    rays.Add<AmbientRotation>().Speed = 30;
    const glm::vec2 size{230, 104};
    Object& spin = kit::Node(cluster, "Spin", {{0, 0}, size});
    // Added without a picture, since the three faces are given to BtnHandler below.
    spin.Add<Image>();
    auto& button = spin.Add<BtnHandler>();
    button.Normal = RoundButton(size, Color::Hex(0x8af25c), Color::Hex(0x2e9a1c), Color::Hex(0x1b5e10));
    button.Highlight = RoundButton(size, Color::Hex(0xb0ff88), Color::Hex(0x44b82a), Color::Hex(0x1b5e10));
    button.Pressed = RoundButton(size, Color::Hex(0x5cc23a), Color::Hex(0x1f7410), Color::Hex(0x123e0a));
    TextStyle label = kit::Heading(50);
    label.Outline = Color::Hex(0x1d5a12);
    // The label ignores input, so that a press on the word reaches the button behind it.
    kit::Text(spin, "Label", "SPIN", label, {{0, -4}, {190, 70}}).GetObject().InputEnabled = false;

    Object& bonus = kit::Node(stage, "Bonus", {{420, 215}, {230, 230}});
    // No animation is started here, unlike for the gifts.
    bonus.Add<SkeletonAnimation>().SetSkeletonData(StarSkeleton());
    bonus.Add<MeshBtnHandler>();
}

// Fills in the popup that the picks share. The component sits on the holder and not on the canvas,
// so hiding the canvas does not switch off the component that has to show it again.
void BuildTooltip(Object& holder, TooltipPopup& tooltip) {
    Object& canvas = kit::FullScreen(holder, "PopupCanvas");
    Object& popup = kit::Node(canvas, "Popup", {{0, 0}, {300, 84}, {0, 0}});
    // The pivot is the middle of the bottom edge, so the popup stands on the point it is placed
    // at, and the offset of -90 lifts it above that point.
    popup.Pivot = {0.5f, 1};
    Object& body = kit::Panel(popup, "Background", {{0, 0}, {300, 84}}, kit::Tone::Night);
    body.HitTarget = false;
    auto& text = kit::Text(popup, "Text", "", kit::Heading(32), {{0, -2}, {260, 52}});
    tooltip.popupCanvasObject = canvas;
    tooltip.popupObject = popup;
    tooltip.infoText = text;
    tooltip.Background = *body.Get<Image>();
    // Keeps the panel's own picture apart from the image that shows it, so it is still at hand if
    // the image is given another.
    tooltip.OriginalBackground = body.Get<Image>()->Picture;
    tooltip.offset = {0, -90};
    tooltip.padding = 12;
    tooltip.closeDelay = 4;
    canvas.SetActive(false);
}

}  // namespace

void BuildWidgetsShowcase(Object& root) {
    root.Add<Camera>();
    root.Add<CameraSizeController>();
    BuildBackground(root);
    Object& stage = root.AddChild("Stage");
    stage.Add<GameObjectScaler>();
    Object& content = stage.AddChild("Content");
    // The design scale sits on an inner object, apart from the one that GameObjectScaler works on,
    // so the two scales multiply instead of one overwriting the other. A step of 210 between gifts
    // becomes about 2.9 world units.
    content.Scale = {StageScale, StageScale};
    Object& hud = ScreenCanvas(root, "Hud");
    BuildTopBar(hud);
    BuildHeader(hud);
    Object& holder = kit::FullScreen(hud, "Tooltip");
    auto& tooltip = holder.Add<TooltipPopup>();
    // The popup is complete before the picks are built, because one of them keeps a reference to
    // the tooltip. Its holder is also the last child of the canvas, so it draws over the bar and
    // the header.
    BuildTooltip(holder, tooltip);
    BuildPicks(content, tooltip);
    BuildButtons(content);
}

}  // namespace Quimbel

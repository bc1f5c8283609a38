/*
 * Builds the banner as a root object with the SoftUpdate component and an Animator, and a Body
 * child that holds what the player sees. The root's animator takes Body from hidden through a
 * pop-in to an idle sway, and partway through the pop-in it calls PlayRichAnim on the component.
 * The component receives the rocket's own animator and the fireworks object during building, so
 * both are in place before the intro can run.
 */
#include "scenes/lobby/soft_update_banner.h"

#include "core/dialogs/system/update_dialogs.h"
#include "platform/engine/anim/animator.h"

namespace Quimbel {
namespace {

// Hidden, then a pop-in whose peak sets off the rocket and the fireworks, then a gentle idle sway.
void AddBannerStates(Animator& animator, SoftUpdate& banner) {
    animator.AddClip({"Hidden", true, 1, {{"Body", Channel::Active, Curve::Constant(0)}}});
    Clip intro{"Intro",
               false,
               0.7f,
               {{"Body", Channel::Active, Curve::Constant(1)},
                {"Body", Channel::Alpha, {{0, 0}, {0.25f, 1}}},
                {"Body", Channel::Scale, {{0, 0.3f, Ease::OutBack}, {0.5f, 1}}}}};
    // By 0.35 s Body is opaque, its alpha being full at 0.25 s, while the scale's overshoot is
    // still settling towards 1 at 0.5 s.
    intro.On(0.35f, Weak(banner, &SoftUpdate::PlayRichAnim));
    animator.AddClip(std::move(intro));
    // The rotation starts and ends at -1.2, so the sway repeats without a jump.
    animator.AddClip({"Idle",
                      true,
                      2.4f,
                      {{"Body", Channel::Active, Curve::Constant(1)},
                       {"Body",
                        Channel::Rotation,
                        {{0, -1.2f, Ease::InOutSine}, {1.2f, 1.2f, Ease::InOutSine}, {2.4f, -1.2f}}}}});
    // Setting the integer "soft" to 1 starts the intro; no transition leads back to Hidden.
    animator.AddTransition({"Hidden", "Intro", Animator::When::IntegerIs, "soft", 1});
    animator.AddTransition({"Intro", "Idle", Animator::When::End});
}

Animator& Rocket(Object& parent) {
    Object& rich = kit::Node(parent, "Rich", {{-168, 0}, {110, 110}});
    rich.InputEnabled = false;
    kit::Shape(rich, "Glow", Svg::Glow(150, Color::Hex(0xffd24a, 0.7f)), {{0, 0}, {150, 150}});
    kit::Symbol(rich, "Rocket", "🚀", {{0, 0}, {96, 96}});
    auto& animator = rich.Add<Animator>();
    animator.AddClip({"Rest", true, 1, {}});
    animator.AddClip(
        {"animation",
         false,
         1.1f,
         {{"Rocket", Channel::Y, {{0, 0, Ease::InQuad}, {0.45f, -70, Ease::OutBounce}, {1.1f, 0}}},
          {"Rocket", Channel::Scale, {{0, 1, Ease::OutQuad}, {0.45f, 1.25f, Ease::InOutSine}, {1.1f, 1}}},
          {"Glow", Channel::Scale, {{0, 0.6f, Ease::OutBack}, {0.5f, 1.3f}, {1.1f, 1}}}}});
    // No transition leads into "animation", so it has to be played directly; at its end it gives
    // way to Rest, which moves nothing.
    animator.AddTransition({"animation", "Rest", Animator::When::End});
    return animator;
}

}  // namespace

SoftUpdate& BuildSoftUpdateBanner(Object& parent, const kit::Place& place) {
    Object& root = kit::Node(parent, "SoftUpdate", place);
    auto& banner = root.Add<SoftUpdate>();
    Object& body = kit::Node(root, "Body", {{0, 0}, place.Size});
    Button& open = body.Add<Button>();
    body.HitTarget = true;
    open.OnClick.Add(banner, &SoftUpdate::OpenStoreUpdate);
    // The panel covers the whole of Body, so it gives up hits to let Body's own button take them.
    kit::Panel(body, "Panel", {{0, 0}, place.Size}, kit::Tone::Teal).HitTarget = false;
    banner.richSpineAnim = Rocket(body);
    kit::Text(body, "Title", "NEW UPDATE!", kit::Title(40), {{-22, -20}, {196, 50}});
    kit::Text(body, "Caption", "Fresh fun is waiting", kit::Body(20), {{-22, 22}, {196, 28}});
    kit::MakeButton(body, "Update", {"UPDATE", {{-78, 0}, {124, 58}, {1, 0.5f}}, kit::ButtonColor::Green})
        .OnClick.Add(banner, &SoftUpdate::OpenStoreUpdate);
    auto& fireworks = kit::Burst(body, "Fireworks", {{-168, 0}, {30, 30}}, false);
    fireworks.Count = 40;
    fireworks.Spread = 180;
    fireworks.Gravity = 420;
    fireworks.GetObject().SetActive(false);
    banner.fireworksParticle = fireworks.GetObject();
    AddBannerStates(root.Add<Animator>(), banner);
    return banner;
}

}  // namespace Quimbel

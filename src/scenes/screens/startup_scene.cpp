/*
 * Assembles the first scene: the dialog and sound managers, the start-up screen with its logo and
 * loading bar, and the login screen. Each builder creates its objects, then stores references to
 * them in the component that will run them. The managers have a builder of their own, so they can
 * be made without the start-up screen.
 */
#include "scenes/screens/startup_scene.h"

#include "core/dialogs/dialog_manager.h"
#include "core/navigation/hardware_listener.h"
#include "core/sound/sound_manager.h"
#include "core/startup/init_screen.h"
#include "core/startup/loading_bar.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/engine.h"
#include "scenes/kit/kit.h"

namespace Quimbel {
namespace {

// The tint and the loading cover are separate layers, so each can be shown without the other. The
// loading cover comes second and is much fainter, 0.25 against 0.72, so what is under it stays
// visible behind the spinner.
void BuildDialogCanvas(Object& root) {
    Object& managerObject = kit::FullScreen(root, "DialogManager");
    auto& manager = managerObject.Add<DialogManager>();
    Object& canvas = kit::FullScreen(managerObject, "Canvas");
    Object& tint = kit::FullScreen(canvas, "Tint");
    tint.Add<Fill>(Color::Hex(0x0a0416, 0.72f));
    // Takes the pointer, so that clicks beside a dialog do not reach the screen underneath.
    tint.HitTarget = true;
    Object& loading = kit::FullScreen(canvas, "Loading");
    loading.Add<Fill>(Color::Hex(0x0a0416, 0.25f));
    kit::Spinner(loading, "Spinner", {{0, 0}, {120, 120}});
    manager.Canvas = canvas;
    manager.Tint = tint;
    manager.Loading = loading;
}

void BuildSoundManager(Object& root) {
    auto& manager = root.AddChild("SoundManager").Add<SoundManager>();
    AudioDevice& audio = Engine::Current().Audio();
    for (const char* track : {"WelcomeTrack1", "WelcomeTrack2", "WelcomeTrack3"}) {
        // A track that fails to load is left out, so the list holds only usable clips and may be
        // shorter than three, or empty.
        if (ClipRef clip = audio.Load(track)) manager.WelcomeTracks.push_back(std::move(clip));
    }
}

void BuildLogo(Object& parent) {
    Object& logo = kit::Node(parent, "Logo", {{0, -105}, {760, 300}});
    kit::Shape(logo, "Glow", Svg::Glow(520, Color::Hex(0xffc94a, 0.55f)), {{0, -10}, {720, 420}});
    kit::Symbol(logo, "Machine", "🎰", {{0, -110}, {140, 140}});
    kit::Text(logo, "Name", "Lumora", kit::Title(150), {{0, 40}, {760, 190}});
    kit::Text(logo, "Tagline", "SOCIAL SLOTS", kit::Heading(34), {{0, 150}, {520, 44}});
    kit::Pulse(logo, 0.025f, 2.4f);
    for (int i = 0; i < 5; ++i) {
        const glm::vec2 at[] = {{-330, -60}, {320, -100}, {-260, 110}, {290, 90}, {40, -170}};
        // Size and pulse period both grow with the index, from 34 and 1.1 to 58 and 2.18, so the
        // sparkles do not beat together.
        Object& sparkle = kit::Shape(logo, "Sparkle", Svg::Sparkle(48, Color::Hex(0xfff6c0)),
                                     {at[i], {34 + i * 6.0f, 34 + i * 6.0f}})
                              .GetObject();
        kit::Pulse(sparkle, 0.35f, 1.1f + i * 0.27f);
    }
}

// The bar fills from behind a coin at its left end; a twinkle rides the leading edge.
void BuildLoadingBar(Object& screen, InitScreen& init) {
    Object& bar = kit::Node(screen, "LoadingBar", {{0, -104}, {640, 52}, {0.5f, 1}});
    auto& loading = bar.Add<LoadingBar>();
    // Made at half its size: the bar doubles it as it comes up, so the glow swells in.
    Object& halo =
        kit::Shape(bar, "Halo", Svg::Glow(400, Color::Hex(0xffb43c, 0.5f)), {{0, 2}, {880, 190}}).GetObject();
    halo.Scale = {0.5f, 0.5f};
    kit::Text(bar, "Caption", "LOADING", kit::Heading(26), {{0, -52}, {400, 34}});
    const kit::SlidingMeter meter =
        kit::MakeSlidingMeter(bar, "Meter", {{0, 0}, {640, 52}}, Color::Hex(0x34b81c));
    // A child of the fill, anchored to its right edge, so it follows the edge as the fill moves
    // without any code of its own.
    Object& tip = kit::Shape(*meter.Fill, "Twinkle", Svg::Sparkle(48, Color::Hex(0xfffbe0)),
                             {{-22, 0}, {34, 34}, {1, 0.5f}})
                      .GetObject();
    kit::Pulse(tip, 0.3f, 0.6f);
    meter.Text->SetText("");
    Object& coin = kit::Shape(bar, "Coin", Svg::Coin(96), {{-300, 0}, {78, 78}}).GetObject();
    kit::Pulse(coin, 0.06f, 1.6f);
    loading.LoaderFillRect = meter.Fill;
    loading.LoaderBaseRect = halo;
    // The two ends of the fill's travel come from the meter itself, so a change to the bar's size
    // needs no change here.
    loading.StartPos = meter.Empty;
    loading.EndPos = meter.Full;
    // The start-up screen writes its own, finer percentage on the bar.
    init.PercentageText = *meter.Text;
}

}  // namespace

void BuildManagers(Object& root) {
    BuildDialogCanvas(root);
    BuildSoundManager(root);
}

void BuildStartupScene(Object& root) {
    BuildManagers(root);
    Object& screen = kit::FullScreen(root, "InitScreen");
    Object& backdrop = kit::FullScreen(screen, "Background");
    backdrop.Add<Image>(Sprite::Document(Svg::Backdrop(
        {1560, 720}, Color::Hex(0x8a2fd0), Color::Hex(0x1a0838), Color::Hex(0xd79cff, 0.22f), 7)));
    BuildLogo(screen);
    auto& init = screen.Add<InitScreen>();
    init.InitMusic = Engine::Current().Audio().Load("InitMusic");
    screen.Add<HardwareListener>();
    // Needs the InitScreen component already added, because it stores the percentage label in it.
    BuildLoadingBar(screen, init);
    // Goes under the root rather than the start-up screen, and last, so that it lies over the logo
    // and backdrop.
    BuildLoginScreen(root);
}

}  // namespace Quimbel

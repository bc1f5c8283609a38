/*
 * Puts the whole lobby together under a root object and fills in the fields through which
 * LobbyScreen reaches its parts. BuildLobbyScene adds the background first and the other parts
 * over it, calling the builders of the grid, promo box, bottom bar, update banner and top bar in
 * turn. The machine preloader comes last and hangs on the root, beside the lobby screen rather
 * than inside it.
 */
#include "scenes/lobby/lobby_scene.h"

#include "core/dialogs/system/update_dialogs.h"
#include "core/navigation/hardware_listener.h"
#include "core/navigation/preloader_manager.h"
#include "lobby/lobby_elimination_icon.h"
#include "lobby/lobby_machine_icon.h"
#include "lobby/lobby_screen.h"
#include "lobby/promo/promo_box_manager.h"
#include "lobby/top_bar/lobby_top_bar.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/engine/ui/scroll_view.h"
#include "scenes/lobby/lobby_bottom_bar.h"
#include "scenes/lobby/lobby_promo_box.h"
#include "scenes/lobby/machine_grid.h"
#include "scenes/lobby/soft_update_banner.h"
#include "scenes/lobby/top_bar_builder.h"

namespace Quimbel {
namespace {

// The machines scroll sideways between the promo box and the right edge, above the feature bar.
void BuildMachineGrid(Object& screen, LobbyScreen& lobby) {
    Object& view = screen.AddChild("Machines");
    // Left, top, right and bottom margins. On a screen 720 high this leaves 490, enough for the
    // grid's two rows of 236, which take 472.
    view.Stretch = Insets{318, 84, 0, 146};
    view.Add<Mask>();
    auto& scroll = view.Add<ScrollView>();
    Object& content = view.AddChild("Content");
    // Held at the middle of its left edge, the content grows to the right when MachineGrid widens
    // it, and the first column stays put.
    content.Anchor = {0, 0.5f};
    content.Pivot = {0, 0.5f};
    content.Add<MachineGrid>();
    scroll.Content = content;
    lobby.MachinesContainer = content;
    // The templates are functions, not hidden objects to copy: each call builds a new icon in the
    // container it is given.
    lobby.MachineIconTemplate = [](Object& container) -> LobbyMachineIcon& {
        return BuildMachineIcon(container);
    };
    lobby.EliminationIconTemplate = [](Object& container) -> LobbyElminiationMachineIcon& {
        return BuildEliminationIcon(container);
    };
    lobby.LobbyIconsList = MachineIconArt();
}

// The names passed to Load differ from the field names: SirenAudio, for one, holds the
// "Notification" sound.
void BuildSounds(LobbyScreen& lobby) {
    AudioDevice& audio = Engine::Current().Audio();
    lobby.LobbyMusic = audio.Load("LobbyMusic");
    lobby.CrowdAudio = audio.Load("LobbyAmbience");
    lobby.SirenAudio = audio.Load("Notification");
    lobby.CoinsAudio = audio.Load("CoinShower");
}

// The empty path means the veil that carries the animator, which fades in while the panel springs
// up from 0.6 to full size.
void AddPreloaderClips(Animator& animator, PreloaderManager& preloader) {
    Clip enter{"Enter",
               false,
               0.45f,
               {{"", Channel::Alpha, {{0, 0}, {0.35f, 1}}},
                {"Panel", Channel::Scale, {{0, 0.6f, Ease::OutBack}, {0.4f, 1}}}}};
    // Tells the preloader at the very end of the clip that the veil is up. It must be attached
    // before the clip is moved into the animator.
    enter.On(0.45f, Weak(preloader, &PreloaderManager::EnterAnimationEnded));
    animator.AddClip(std::move(enter));
    animator.AddClip({"Idle", true, 1, {}});
    animator.AddTransition({"Enter", "Idle", Animator::When::End});
}

}  // namespace

Object& BuildMachinePreloader(Object& root) {
    Object& veil = kit::FullScreen(root, "Preloader");
    veil.Add<Fill>(Color::Hex(0x0a0416, 0.86f));
    veil.HitTarget = true;  // nothing under it takes a tap while a machine loads
    auto& preloader = veil.Add<PreloaderManager>();
    Object& panel = kit::Node(veil, "Panel", {{0, 0}, {720, 300}});
    kit::Shape(panel, "Glow", Svg::Glow(520, Color::Hex(0xffc94a, 0.45f)), {{0, -40}, {700, 360}});
    kit::Symbol(panel, "Machine", "🎰", {{0, -84}, {130, 130}});
    kit::Text(panel, "Caption", "GET READY!", kit::Title(54), {{0, 20}, {600, 70}});
    const kit::SlidingMeter meter =
        kit::MakeSlidingMeter(panel, "Meter", {{0, 100}, {560, 44}}, Color::Hex(0x34b81c));
    // The meter's fill slides rather than stretches, so the preloader needs the positions for
    // empty and full as well as the fill itself.
    preloader.Fill = meter.Fill;
    preloader.StartPos = meter.Empty;
    preloader.EndPos = meter.Full;
    preloader.prcentageText = *meter.Text;
    AddPreloaderClips(veil.Add<Animator>(), preloader);
    // Stays hidden until a machine is loaded; the caller keeps the returned veil to show it.
    veil.SetActive(false);
    return veil;
}

void BuildLobbyScene(Object& root) {
    root.Add<HardwareListener>();
    Object& screen = kit::FullScreen(root, "Lobby");
    auto& lobby = screen.Add<LobbyScreen>();
    Object& background = kit::FullScreen(screen, "Background");
    lobby.LobbyBackground = background.Add<Image>(Sprite::Document(Svg::Backdrop(
        {1560, 720}, Color::Hex(0x8a3ad8), Color::Hex(0x2a0a52), Color::Hex(0xe0b8ff, 0.16f), 21)));
    lobby.LobbyBackground->Fit = ImageFit::Cover;
    // The order matters: later siblings are drawn over earlier ones, so the update banner, for
    // example, has to follow the grid.
    BuildMachineGrid(screen, lobby);
    BuildLobbyPromoBox(screen, lobby);
    BuildLobbyBottomBar(screen, lobby);
    // The optional update's banner rises over the grid's lower right when it is offered.
    lobby.softUpdate = BuildSoftUpdateBanner(screen, {{-200, -190}, {400, 130}, {1, 1}});
    LobbyTopBar& top = BuildTopBar(screen);
    // Needs both the promo box, which set the container, and the top bar. The loop reaches all
    // five slots, the copy of the first included.
    for (const Ref<PromoBoxBannerModel>& banner : lobby.PromotionsBannersContainer->promoBoxBannerObjects)
        banner->topBar = top;
    BuildSounds(lobby);
    lobby.p_Preloader = BuildMachinePreloader(root);
}

}  // namespace Quimbel

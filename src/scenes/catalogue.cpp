/*
 * Ties scene and template names to the functions that build them, names the built-in content, and
 * lists the stops of the picture tour. RegisterScenes covers the start-up, dialog and lobby scenes
 * and the common dialogs itself, then passes the same registry to the machine, room and store
 * functions. TourStops joins its own stops with those of other lists. The stops only store their
 * functions, so building the list opens no dialog; that happens when a stop's Show is run.
 */
#include "scenes/catalogue.h"

#include "core/dialogs/generic_dialog.h"
#include "core/dialogs/system/support_dialog.h"
#include "core/dialogs/test_screen_dialog.h"
#include "core/dialogs/tournament_win_dialog_data.h"
#include "core/models/screens_and_dialogs_model.h"
#include "login/logout_dialog.h"
#include "login/web/webgl_message_listener.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/services/sandbox/sandbox_sheet.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/dialogs/machine/machine_dialog_templates.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/machines/machine_scene.h"
#include "scenes/machines/mini_machines.h"
#include "scenes/rooms/room_templates.h"
#include "scenes/sandbox/sandbox_sheet_template.h"
#include "scenes/screens/dialog_scene.h"
#include "scenes/screens/startup_scene.h"
#include "scenes/screens/widgets_showcase.h"
#include "scenes/store/store_templates.h"

namespace Quimbel {

void RegisterScenes(Scenes& scenes) {
    scenes.Register("Login", BuildStartupScene, 0);
    // This address and the lobby's come from the names of eScreenType, so renaming an enumerator
    // renames the scene's address as well. "Login" is a plain literal and has to be kept in step
    // by hand.
    scenes.Register(EnumName(eScreenType::Dialog), BuildDialogScene, 2);
    scenes.Register(EnumName(eScreenType::Lobby), BuildLobbyScene);
    // Each name is the key under which its builder is found. Tour stops are named after these
    // keys, so a renamed template needs its stop renamed too.
    scenes.RegisterTemplate("GenericDialog", BuildGenericDialog);
    scenes.RegisterTemplate("KickedDialog", BuildKickedDialog);
    scenes.RegisterTemplate("UnderMaintenanceDialog", BuildUnderMaintenanceDialog);
    scenes.RegisterTemplate("ForceUpdateDialog", BuildForceUpdateDialog);
    scenes.RegisterTemplate("ConnectionDialog", BuildConnectionDialog);
    scenes.RegisterTemplate("PrivacyDialog", BuildPrivacyDialog);
    scenes.RegisterTemplate("QuitValidationDialog", BuildQuitValidationDialog);
    scenes.RegisterTemplate("SupportDialog", BuildSupportDialog);
    scenes.RegisterTemplate("OopsDialog", BuildOopsDialog);
    scenes.RegisterTemplate("InfoDialog", BuildInfoDialog);
    scenes.RegisterTemplate("LogoutDialog", BuildLogoutDialog);
    scenes.RegisterTemplate("TournamentWinDialog", BuildTournamentWinDialog);
    scenes.RegisterTemplate("MergeDialog", BuildMergeDialog);
    // The name is a shared constant rather than a literal, so this registration and other users of
    // the constant cannot drift apart.
    scenes.RegisterTemplate(SandboxSheetTemplate, BuildSandboxSheet);
    // These functions add their own entries to the same registry, so a new machine, room or store
    // template belongs with them rather than in the list above.
    RegisterMachines(scenes);
    RegisterMachineDialogs(scenes);
    RegisterRoomTemplates(scenes);
    RegisterStoreTemplates(scenes);
}

// The bundle's name is taken from the same enumerator as the lobby scene's address in
// RegisterScenes, which keeps the two equal.
void RegisterContent(ContentBundles& bundles) {
    // The lobby's content ships with the program.
    bundles.AddBuiltIn(EnumName(eScreenType::Lobby));
}

// Returns a new list at each call. A stop must bring up its screen from a freshly started game, so
// it cannot count on an earlier stop having run.
std::vector<TourStop> TourStops() {
    // The first two stops do nothing in Show, because the start-up screen is already up and is
    // itself the picture. The second settles for 0.3 seconds instead of the default 1.5 and so
    // catches an earlier moment.
    std::vector<TourStop> stops{
        {"Login", [] {}},
        {"Login-loading", [] {}, 0.3f},
        {"Dialog", [] { MakeDialog<TestScreenDialogData>()->Show(); }},
        {"GenericDialog",
         [] {
             MakeDialog<GenericDialogData>("Oops!", "Something went wrong.\nPlease try again in a moment.",
                                           "TRY AGAIN", nullptr, "CLOSE")
                 ->Show();
         }},
        {"GenericDialog-single",
         [] {
             // One button label is passed here against two in the stop before, which gives the
             // other layout of the same dialog.
             MakeDialog<GenericDialogData>("CONNECTION TIMEOUT", "The server took too long to answer.",
                                           "LOBBY")
                 ->Show();
         }},
        {"Widgets",
         [] {
             // A showcase for the tour alone: no screen of the game leads to it.
             Scenes& scenes = Engine::Current().GetScenes();
             // The scene is registered when the stop runs, not in RegisterScenes, and this must
             // come before Load, which looks the name up.
             scenes.Register("Widgets", BuildWidgetsShowcase);
             scenes.Load("Widgets", LoadMode::Single);
         },
         2},
        // The notices of a smart link that gives nothing.
        {"GenericDialog-bonus-expired",
         [] {
             MakeDialog<GenericDialogData>(
                 "Bonus Expired",
                 "Sorry... this bonus expired on 2024-05-01 22:00:00\nMore Bonuses are on the way!", "OK")
                 ->Show();
         }},
        // The hosting page's bonus notice, as the page hands it over.
        {"GenericDialog-page-bonus",
         [] { WebGLMessageListener::Instance().Receive("TeakBonus", R"({"Data":"25,000","Error":false})"); }},
        {"SupportDialog-bonus-invalid",
         [] {
             MakeDialog<SupportDialogData>(
                 "Oops!", "Looks like something went wrong...Please try again or contact our support.",
                 "SUPPORT")
                 ->Show();
         }},
    };
    stops.push_back({"LogoutDialog",
                     [] { MakeDialog<Dialogs::LogoutDialog::LogoutDialogData>(nullptr, nullptr)->Show(); }});
    stops.push_back(
        {"TournamentWinDialog", [] { MakeDialog<TournamentWinDialogData>("$48,600", 2, 3)->Show(); }});
    // The same dialog with a longer sum, 11 characters against 7, passed as ready formatted text
    // like the first.
    stops.push_back({"TournamentWinDialog-top",
                     [] { MakeDialog<TournamentWinDialogData>("$12,345,678", 1, 5)->Show(); }});
    // Each function returns a temporary vector that lives until its loop ends and is then dropped,
    // so its stops can be moved out instead of copied. The order of these loops is the order of
    // the stops in the list.
    for (TourStop& stop : SystemDialogTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : InfoDialogTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : MergeDialogTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : LobbyTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : StoreTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : SandboxSheetTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : MachineTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : MiniMachineTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : MachineDialogTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : RoomTourStops()) stops.push_back(std::move(stop));
    return stops;
}

}  // namespace Quimbel

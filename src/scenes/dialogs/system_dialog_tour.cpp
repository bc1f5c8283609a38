/*
 * Lists tour stops, each a name with a function that makes a dialog from sample values and shows
 * it. Building the list opens nothing; a function runs when its stop is reached. A suffix such as
 * "-soon" marks another state of the same dialog. The last stop shows the lobby's banner, which is
 * no dialog and so needs a stage of its own.
 */
#include "core/config/texts_config.h"
#include "core/dialogs/quit_validation_dialog_data.h"
#include "core/dialogs/system/connection_dialog.h"
#include "core/dialogs/system/kicked_dialog.h"
#include "core/dialogs/system/privacy_dialog.h"
#include "core/dialogs/system/support_dialog.h"
#include "core/dialogs/system/under_maintenance_dialog.h"
#include "core/dialogs/system/update_dialogs.h"
#include "core/models/session_model.h"
#include "platform/engine/engine.h"
#include "scenes/catalogue.h"
#include "scenes/kit/kit.h"
#include "scenes/lobby/soft_update_banner.h"

namespace Quimbel {

// The system dialogs in the states where they look different, and the lobby's update banner.
std::vector<TourStop> SystemDialogTourStops() {
    // The first maintenance stop is given 2 * 3600 + 15 * 60 + 42 = 8142 seconds, which is 2
    // hours, 15 minutes and 42 seconds.
    return {
        {"KickedDialog", [] { MakeDialog<KickedDialogData>()->Show(); }},
        {"UnderMaintenanceDialog",
         [] { MakeDialog<UnderMaintenanceDialogData>(std::nullopt, 2 * 3600 + 15 * 60 + 42)->Show(); }},
        {"UnderMaintenanceDialog-soon",
         [] {
             // NoEndTime takes the place of the seconds, for maintenance whose end is not known.
             MakeDialog<UnderMaintenanceDialogData>(std::nullopt, UnderMaintenanceDialogData::NoEndTime)
                 ->Show();
         }},
        {"ForceUpdateDialog", [] { MakeDialog<ForceUpdateDialogData>()->Show(); }},
        {"ConnectionDialog", [] { MakeDialog<ConnectionDialogData>()->Show(); }},
        {"PrivacyDialog", [] { MakeDialog<PrivacyDialogData>(nullptr)->Show(); }},
        {"QuitValidationDialog", [] { MakeDialog<QuitValidationDialogData>()->Show(); }},
        {"SupportDialog",
         [] {
             // The title, content and button text are all arguments, so this one dialog can serve
             // different cases.
             MakeDialog<SupportDialogData>(std::string(TextsConfig::BlockedTitleText),
                                           std::string(TextsConfig::BannedContentText),
                                           std::string(TextsConfig::SupportButtonText))
                 ->Show();
         }},
        {"OopsDialog",
         [] {
             // The id goes into the shared session model and not into the dialog's arguments, so
             // it is set before the dialog is made. It is not put back afterwards.
             Engine::Current().ProjectInjector().Get<SessionModel>().SetCmsId("58213907");
             MakeDialog<OopsDialogData>("Lobby", "The machine list did not arrive.", "")->Show();
         }},
        {"SoftUpdate",
         [] {
             // On a plain backdrop of its own, as the lobby that holds it comes later.
             Object& stage = kit::FullScreen(*Engine::Current().GetScenes().Active(), "BannerStage");
             // The backdrop goes on the stage before the banner is built there, so the banner lies
             // over it.
             stage.Add<Image>(Sprite::Document(Svg::Backdrop(
                 {1560, 720}, Color::Hex(0x3a6fd0), Color::Hex(0x10183a), Color::Hex(0x9cd0ff, 0.2f), 3)));
             // The banner does not go through MakeDialog and Show, so its intro is started by
             // hand.
             BuildSoftUpdateBanner(stage, {{0, 0}, {460, 120}}).StartIntroAnim();
         },
         2.2f},
    };
}

}  // namespace Quimbel

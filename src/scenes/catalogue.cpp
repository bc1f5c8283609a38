#include "scenes/catalogue.h"

#include "core/dialogs/generic_dialog.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/screens/startup_scene.h"

namespace Quimbel {

void RegisterScenes(Scenes& scenes) {
    scenes.Register("Login", BuildStartupScene, 0);
    scenes.RegisterTemplate("GenericDialog", BuildGenericDialog);
    scenes.RegisterTemplate("KickedDialog", BuildKickedDialog);
    scenes.RegisterTemplate("UnderMaintenanceDialog", BuildUnderMaintenanceDialog);
    scenes.RegisterTemplate("ForceUpdateDialog", BuildForceUpdateDialog);
    scenes.RegisterTemplate("ConnectionDialog", BuildConnectionDialog);
    scenes.RegisterTemplate("PrivacyDialog", BuildPrivacyDialog);
    scenes.RegisterTemplate("QuitValidationDialog", BuildQuitValidationDialog);
    scenes.RegisterTemplate("SupportDialog", BuildSupportDialog);
    scenes.RegisterTemplate("OopsDialog", BuildOopsDialog);
}

std::vector<TourStop> TourStops() {
    std::vector<TourStop> stops{
        {"Login", [] {}},
        {"GenericDialog",
         [] {
             MakeDialog<GenericDialogData>("Oops!", "Something went wrong.\nPlease try again in a moment.",
                                           "TRY AGAIN", nullptr, "CLOSE")
                 ->Show();
         }},
        {"GenericDialog-single",
         [] {
             MakeDialog<GenericDialogData>("CONNECTION TIMEOUT", "The server took too long to answer.",
                                           "LOBBY")
                 ->Show();
         }},
    };
    for (TourStop& stop : SystemDialogTourStops()) stops.push_back(std::move(stop));
    return stops;
}

}  // namespace Quimbel

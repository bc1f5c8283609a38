#include "scenes/catalogue.h"

#include "core/dialogs/generic_dialog.h"
#include "platform/engine/engine.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/dialogs/dialog_templates.h"
#include "scenes/screens/startup_scene.h"
#include "scenes/screens/widgets_showcase.h"

namespace Quimbel {

void RegisterScenes(Scenes& scenes) {
    scenes.Register("Login", BuildStartupScene, 0);
    scenes.RegisterTemplate("GenericDialog", BuildGenericDialog);
    scenes.Register("Widgets", BuildWidgetsShowcase);
}

std::vector<TourStop> TourStops() {
    return {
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
        {"Widgets", [] { Engine::Current().GetScenes().Load("Widgets", LoadMode::Single); }, 2},
    };
}

}  // namespace Quimbel

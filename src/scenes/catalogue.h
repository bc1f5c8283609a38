#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Quimbel {

class ContentBundles;
class Scenes;

// Registers every screen and dialog template with the engine.
void RegisterScenes(Scenes& scenes);
// Adds the content that is part of the program, beyond its scenes, to the bundles' catalogue.
void RegisterContent(ContentBundles& bundles);

// A picture for the tour: how to bring a screen or dialog up from a freshly started game.
struct TourStop {
    std::string Name;            // "<scene address or template name>" or "<name>-<state>"
    std::function<void()> Show;  // runs once the start-up screen is up
    float Settle = 1.5f;         // seconds to let it arrive and animate in
};
std::vector<TourStop> TourStops();
// The connection, maintenance, update, consent, quit, support and error dialogs.
std::vector<TourStop> SystemDialogTourStops();
// The campaign pop-up, with and without the campaign's button picture.
std::vector<TourStop> InfoDialogTourStops();
// The guest's merge offer, and the same once its sign-in is under way.
std::vector<TourStop> MergeDialogTourStops();
// The lobby, as a signed-in player finds it.
std::vector<TourStop> LobbyTourStops();

}  // namespace Quimbel

#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "scenes/catalogue.h"
#include "scenes/lobby/lobby_scene.h"

namespace Quimbel {
namespace {

// A signed-in player with the sandbox's machines, as the login leaves them.
void SignedIn() {
    Injector& project = Engine::Current().ProjectInjector();
    auto& promotions = project.Get<PromotionsModel>();
    std::vector<Api::LobbyMachine> machines;
    const std::pair<const char*, Api::MachineLable> names[] = {
        {"TreasureCove", Api::MachineLable::none},  {"DragonPeak", Api::MachineLable::featured},
        {"LuckyFruits", Api::MachineLable::none},   {"GhostManor", Api::MachineLable::none},
        {"FrozenFortune", Api::MachineLable::none}, {"MoonRocket", Api::MachineLable::new_label},
        {"JungleJewels", Api::MachineLable::none},  {"RoyalRiches", Api::MachineLable::none},
        {"TreasureCove", Api::MachineLable::none},  {"DragonPeak", Api::MachineLable::none}};
    for (const auto& [server, label] : names) {
        Api::LobbyMachine machine;
        machine.Name = std::string("Machine") + server;
        machine.ServerName = server;
        machine.Label = label;
        machines.push_back(machine);
    }
    promotions.LobbyMachinesList = machines;
    auto& session = project.Get<SessionModel>();
    session.SetCmsId("c-1007");
    session.SetBalance(245'090'000);
    session.SetLevel(12);
    session.SetXPPercentage(0.64f);
    session.SetLuckyCoins(35);
    session.IsLoggedInToSmartfox = true;
    session.IsPromotionsLoaded = true;
    session.IsLoginFlowFinished = true;
}

void OpenLobby() {
    SignedIn();
    Engine::Current().GetScenes().Load("Lobby", LoadMode::Single);
}

}  // namespace

std::vector<TourStop> LobbyTourStops() {
    return {
        {"Lobby", OpenLobby, 2},
    };
}

}  // namespace Quimbel

/*
 * Sets up the lobby in chosen states for the stops of a tour. Each stop first writes sample data
 * into the shared models, the picture cache or the lottery helper, and only then loads the Lobby
 * scene, so that the scene finds the data when it starts. States that need finished icons or
 * buttons are applied some frames later from a BeforeFrame handler. The models and helpers are
 * shared by all stops, so a stop starts from what earlier ones left there, apart from what it sets
 * itself.
 */
#include "core/bus/events_manager.h"
#include "core/models/promotions_model.h"
#include "core/models/session_model.h"
#include "core/pictures/image_loader.h"
#include "lobby/lobby_machine_icon.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/scenes/scenes.h"
#include "platform/engine/ui/button.h"
#include "records/game/models/contest_models.h"
#include "scenes/catalogue.h"
#include "scenes/lobby/lobby_scene.h"
#include "slots/lottery/lottery_helper.h"

namespace Quimbel {
namespace {

// A signed-in player with the sandbox's machines in its order, as the login leaves them; with
// `contests`, two of them hold an elimination contest. Of the labels only the two that an icon wears
// are set (an icon shows none for "on fire" or "promotion").
void SignedIn(bool contests = false) {
    Injector& project = Engine::Current().ProjectInjector();
    auto& promotions = project.Get<PromotionsModel>();
    std::vector<Api::LobbyMachine> machines;
    const std::pair<const char*, Api::MachineLable> names[] = {
        {"TreasureCove", Api::MachineLable::featured}, {"DragonPeak", Api::MachineLable::none},
        {"LuckyFruits", Api::MachineLable::none},      {"GhostManor", Api::MachineLable::new_label},
        {"FrozenFortune", Api::MachineLable::none},    {"MoonRocket", Api::MachineLable::none},
        {"JungleJewels", Api::MachineLable::none},     {"RoyalRiches", Api::MachineLable::featured}};
    for (const auto& [server, label] : names) {
        Api::LobbyMachine machine;
        // Two names per machine: "MachineTreasureCove" is the key of the icon art, while the bare
        // "TreasureCove" is what the lottery and contest data use.
        machine.Name = std::string("Machine") + server;
        machine.ServerName = server;
        machine.Label = label;
        machine.IsElimination =
            contests && (machine.ServerName == "DragonPeak" || machine.ServerName == "MoonRocket");
        machines.push_back(machine);
    }
    // The list is replaced as a whole, so a call without contests also clears those of an earlier
    // stop.
    promotions.LobbyMachinesList = machines;
    auto& session = project.Get<SessionModel>();
    session.SetCmsId("c-1007");
    session.SetBalance(245'090'000);
    session.SetLevel(12);
    session.SetXPPercentage(0.64f);
    session.SetLuckyCoins(35);
    // Marks the connection, the promotions and the login flow as done, though no login has run.
    session.IsLoggedInToSmartfox = true;
    session.IsPromotionsLoaded = true;
    session.IsLoginFlowFinished = true;
}

// The sandbox's banners, their pictures in the loader's cache as if fetched before.
void Banners() {
    Api::PromoBoxVO box;
    // The list is optional and has to be created before anything can be added to it.
    box.LobbyPromoBoxList.emplace();
    const std::pair<const char*, const char*> banners[] = {{"feature_link", "banner_coin_store"},
                                                           {"open_machine", "banner_treasure_cove"},
                                                           {"info", "banner_vip_club"},
                                                           {"feature_link", "banner_whats_hot"}};
    for (const auto& [type, picture] : banners) {
        const std::string address =
            std::string("https://content.lumora.invalid/bundles/pictures/") + picture + ".png";
        // The cache key and the address in the banner must be the same string, or the picture
        // would not be found there.
        ImageLoader::Instance().LoadedImages[address] = Sprite::Named(picture);
        // The type is a plain character pointer; wrapping it in a string compares the text and not
        // the pointers.
        box.LobbyPromoBoxList->push_back(
            {type, std::string(type) == "open_machine" ? "MachineTreasureCove" : "coin_store", address});
    }
    // Index 2 is the "info" banner in the table above, the one that gets a link; reordering the
    // table means changing this number.
    box.LobbyPromoBoxList->at(2).Link = "https://content.lumora.invalid/bundles/pictures/info_vip_club.png";
    Engine::Current().ProjectInjector().Get<PromotionsModel>().PromoBoxBannersData = box;
}

// The sandbox's lottery, running over the machines that take part in it.
void RunningLottery() {
    // Sample figures: five hours, or 18,000 seconds, are left in all, and the prize stands 100,000
    // below the next milestone.
    GameServer::Models::LotteryResponseModel reply;
    reply.LotteryActive = true;
    reply.MachineList = {"TreasureCove", "JungleJewels", "RoyalRiches"};
    reply.TotalTimeLeftInSecs = 5 * 3600;
    reply.TimeTillNextMilestone = 600;
    reply.CurrentReward = 1'000'000;
    reply.NextMilestoneReward = 1'100'000;
    // Handed straight to the helper, as if the server had just answered.
    LotteryHelper::Instance().lotteryDataResponse(reply);
}

// The player has to be in the models before the scene loads.
void OpenLobby() {
    SignedIn();
    Engine::Current().GetScenes().Load("Lobby", LoadMode::Single);
}

// Every face an icon can wear: the download mark, a download under way, the lottery's prize, and a
// contest to come or running, also on a lottery machine.
void IconStates() {
    RunningLottery();
    // DragonPeak is added once the reply has been taken in. It also holds a contest, which gives
    // the icon that shows both.
    LotteryHelper::Instance().p_LotteryData.MachineList.push_back("DragonPeak");
    SignedIn(true);
    Engine::Current().GetScenes().Load("Lobby", LoadMode::Single);
    // The handler outlives this function, so the counter is shared with it and not a local
    // variable.
    auto frames = std::make_shared<int>(0);
    Engine::Current().BeforeFrame.Add([frames] {
        // Acts once, on the 20th frame, when the icons have had time to appear. If the grid is not
        // found then, there is no second try.
        if (++*frames != 20) return;
        Object* grid = Engine::Current().GetScenes().Active();
        grid = grid ? grid->Find("Lobby/Machines/Content") : nullptr;
        if (!grid) return;
        // Gives null when the icon is absent, and the states below then simply skip it.
        const auto icon = [&](const char* name) {
            Object* found = grid->Find(name);
            return found ? found->Get<LobbyMachineIcon>() : nullptr;
        };
        if (auto* fruits = icon("MachineLuckyFruits"); fruits && fruits->p_DownloadIcon)
            fruits->p_DownloadIcon->SetActive(true);
        if (auto* ghost = icon("MachineGhostManor"); ghost && ghost->p_LoadingIcon) {
            ghost->p_LoadingIcon->SetActive(true);
            // The bar is scaled by hand to agree with the 40% in the text.
            if (ghost->ProgressFill) ghost->ProgressFill->Scale.x = 0.4f;
            if (ghost->ProgressText) ghost->ProgressText->SetText("40%");
        }
        // A contest still to come, an hour away, for the machine that is also in the lottery; the
        // one after it is running, on a machine outside the lottery.
        GameServer::Models::ContestStateResponseModel waiting;
        waiting.ContestName = "DragonPeak";
        waiting.TimeToNextContest = 3600;
        EventsManager::Instance().Publish(waiting);
        GameServer::Models::ContestStateResponseModel live;
        live.ContestName = "MoonRocket";
        live.CurrentLevel = 1;
        live.LevelEndTime = 120;
        EventsManager::Instance().Publish(live);
    });
}

// Taps an object of the lobby once it has been up for a moment.
void OpenLobbyAndTap(std::string path) {
    OpenLobby();
    auto frames = std::make_shared<int>(0);
    // The path is copied into the handler because it is used 30 frames after this call has
    // returned.
    Engine::Current().BeforeFrame.Add([frames, path] {
        if (++*frames != 30) return;
        if (Object* lobby = Engine::Current().GetScenes().Active())
            if (Object* target = lobby->Find(path))
                if (auto* button = target->Get<Button>()) button->Click();
    });
}

}  // namespace

// A stop is a name, the function that sets up its state, and a number. Stops that need more than a
// bare lobby prepare it before OpenLobby, which leaves lottery and banner data alone.
std::vector<TourStop> LobbyTourStops() {
    return {
        {"Lobby", OpenLobby, 2},
        {"Lobby-icons", IconStates, 2},
        {"Lobby-lottery",
         [] {
             RunningLottery();
             OpenLobby();
         },
         2},
        {"Lobby-banners",
         [] {
             Banners();
             OpenLobby();
         },
         2},
        {"Lobby-settings", [] { OpenLobbyAndTap("Lobby/TopBar/Settings"); }, 2},
    };
}

}  // namespace Quimbel

/*
 * Drives the update dialogs and the server selector through a simulated player who taps objects by
 * path. The two update tests follow a tap to the addresses that the fake system records as opened.
 * The selector test follows a choice through the Connect button to the bus event and the stored
 * preference. Dialogs are put up with Open, whose returned path is the root of the later lookups,
 * while the banner is built straight into the active lobby scene.
 */
#include "core/dialogs/system/update_dialogs.h"

#include "core/config/app_config.h"
#include "core/dialogs/system/connection_dialog.h"
#include "core/prefs/player_prefs_helper.h"
#include "platform/engine/engine.h"
#include "platform/services/system/system_bridge.h"
#include "scenes/lobby/soft_update_banner.h"
#include "tests/core/dialogs/system/system_dialog_journey.h"

namespace Quimbel {
namespace {

using UpdateJourney = Testing::SystemDialogJourney;

TEST_F(UpdateJourney, ForcedUpdateOpensTheStoreAndStays) {
    ASSERT_EQ(StoreListingAddress(), std::string(AppConfig::StoreListingUrl) + "?id=com.nuvex.pembarro");
    const std::string path = Open(MakeDialog<ForceUpdateDialogData>(), "ForceUpdateDialog");
    // The forced dialog offers no close button, and after the tap on Update it must still be
    // showing, so the store is the one way on.
    EXPECT_FALSE(journey->Find(path + "/Panel/Close"));
    journey->Tap(path + "/Panel/Update");
    journey->Wait(1);
    EXPECT_EQ(journey->System().Opened, std::vector<std::string>{StoreListingAddress()});
    EXPECT_TRUE(Showing(path));
}

TEST_F(UpdateJourney, TheLobbyBannerStaysHiddenUntilItsIntroThenOpensTheStore) {
    Object& lobby = *journey->GetEngine().GetScenes().Active();
    SoftUpdate& banner = BuildSoftUpdateBanner(lobby, {{-250, 110}, {460, 120}, {1, 0}});
    const std::string path = lobby.Name() + "/SoftUpdate";
    journey->Wait(1);
    EXPECT_FALSE(journey->Shows(path + "/Body"));

    banner.StartIntroAnim();
    journey->Wait(0.5f);
    EXPECT_TRUE(journey->Shows(path + "/Body/Fireworks")) << "the intro's peak sets off the fireworks";
    EXPECT_EQ(journey->Get(path + "/Body/Rich").Get<Animator>()->State(), "animation");
    journey->Wait(1.5f);
    journey->Tap(path + "/Body/Update");
    // The banner's body leads to the store as well as its button, so the two taps record the same
    // address twice.
    journey->Tap(path + "/Body");
    EXPECT_EQ(journey->System().Opened,
              (std::vector<std::string>{StoreListingAddress(), StoreListingAddress()}));
}

TEST_F(UpdateJourney, TheServerSelectorStoresTheChoiceProductionUnlessChanged) {
    std::vector<bool> announced;
    // Subscribed once before the loop, so the list gathers the events of all three cases.
    EventsManager::Instance().Subscribe<bool>(NotificationNames::ServerConnectionSelected,
                                              [&](bool value) { announced.push_back(value); });
    struct Case {
        const char* Tap;  // none: confirm the first choice
        int Stored;
    };
    // The null row taps no choice and so proves that Production is preselected: Connect alone
    // stores 1.
    for (const Case& each : {Case{nullptr, 1}, Case{"Stage", 0}, Case{"Production", 1}}) {
        const std::string path = Open(MakeDialog<ConnectionDialogData>(), "ConnectionDialog");
        if (each.Tap) journey->Tap(path + "/Panel/" + each.Tap);
        const std::string chosen = each.Tap ? each.Tap : "Production";
        EXPECT_TRUE(journey->Shows(path + "/Panel/" + chosen + "/Mark")) << chosen;
        EXPECT_EQ(journey->Shows(path + "/Panel/Stage/Mark"), chosen == "Stage");
        journey->Tap(path + "/Panel/Connect");
        journey->Step();
        EXPECT_FALSE(journey->Find(path));
        // The fallback of -1 is neither 0 nor 1, so a choice that was not stored fails here.
        EXPECT_EQ(PlayerPrefsHelper::Get(PlayerPrefsKey::ServerEnvironment, -1), each.Stored) << chosen;
    }
    // Stage announces true as well: the event says that a choice was made, not which one.
    EXPECT_EQ(announced, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(clicks, 3) << "the choices are silent, the confirm clicks";
}

}  // namespace
}  // namespace Quimbel

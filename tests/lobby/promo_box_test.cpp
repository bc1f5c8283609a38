/*
 * Plays the lobby with the sandbox behind it and checks how promo box records become pages that
 * turn, fail, fall back and act on a tap. Each test enters the lobby first, then either watches
 * the sandbox's own banners or publishes a record or writes a model by hand. The manager decides
 * which banners are usable and fills the slots, the carousel on the same object moves between
 * them, and the banner models turn a click into an action and an analytics report. Pictures and
 * downloads arrive over several frames, so checks that depend on them come after a wait.
 */
#include <algorithm>
#include <filesystem>

#include "core/dialogs/info_dialog.h"
#include "core/models/promotions_model.h"
#include "core/pictures/image_loader.h"
#include "lobby/promo/promo_box_manager.h"
#include "lobby/promo/scroll_snap_rect.h"
#include "platform/services/system/system_bridge.h"
#include "tests/lobby/lobby_fixture.h"

// The promo box: the sandbox's banners as pages that rotate by themselves and act on a tap.
namespace Quimbel {
namespace {

using PromoBoxJourney = Testing::LobbyTest;
const std::string Box = "Lobby/Lobby/PromoBox";

TEST_F(PromoBoxJourney, TheSandboxBannersRotateAsPagesWithTheirDotsAndActOnATap) {
    EnterLobby();
    WaitUntil("the banners", [&] { return journey->Shows("Lobby/Lobby/PromoDots"); });
    // Four pages each need a dot of the same index. The fifth slot, checked below, has a page but
    // belongs to no dot of its own.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(journey->Shows(Box + "/Content/Banner" + std::to_string(i))) << i;
        EXPECT_TRUE(journey->Shows("Lobby/Lobby/PromoDots/Dot" + std::to_string(i))) << i;
    }
    EXPECT_TRUE(journey->Shows(Box + "/Content/Banner4")) << "the copy of the first that closes the ring";
    auto& carousel = *journey->Get(Box).Get<ScrollSnapRect>();
    // The starting page is whatever the wait above left, so it is recorded rather than assumed.
    std::vector<int> pages{carousel.CurrentPage()};
    for (int step = 0; step < 4; ++step) {
        // Runs 5.2 seconds of frames between two readings, enough for one turn. Four turns cross
        // the end of the ring once wherever it began: from page 2 the readings are 2, 3, 0, 1, 2.
        Step(static_cast<int>(5.2f / Journey::FrameSeconds));
        pages.push_back(carousel.CurrentPage());
    }
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i], (pages[i - 1] + 1) % 4) << "after the last page the ring goes on from the first";

    // A quick short swipe goes one page on; a slow one settles back on the nearest page.
    WaitUntil(
        "the first banner", [&] { return carousel.CurrentPage() == 0; }, 25);
    // The page number changes when a glide begins, not when it ends, so the content gets 60 frames
    // to come to rest before it is dragged.
    Step(60);
    // The last argument sets how long the drag takes: 120 units in 6 parts are 20 a part, while
    // the 80 in 60 below are little more than 1. Speed decides here, since both distances are
    // short.
    journey->Drag(Box, {-120, 0}, 6);
    Step(60);
    EXPECT_EQ(carousel.CurrentPage(), 1);
    journey->Drag(Box, {-80, 0}, 60);
    Step(60);
    EXPECT_EQ(carousel.CurrentPage(), 1);
    // The page number would read 1 even with the content left off its place, so the position is
    // compared as well, to within half a unit.
    EXPECT_NEAR(journey->Get(Box + "/Content").Position.x, carousel.PagePositions()[1].x, 0.5f);

    // Holds at once if the carousel still stands on page 1. Otherwise it waits for the ring to
    // bring that page round again, because the tap needs it in view.
    WaitUntil(
        "the machine's banner", [&] { return carousel.CurrentPage() == 1; }, 25);
    Step(60);
    // Drops the reports from entering the lobby, so that what is found below comes from this tap.
    analytics.clear();
    journey->Tap(Box + "/Content/Banner1");
    Step(2);
    // Must be an assertion that stops the test: calling back() on an empty list is undefined.
    ASSERT_TRUE(Analysed("Banner Clicked"));
    EXPECT_EQ(analytics.back().Value, "open_machine");
    WaitUntil("the machine's preloader", [&] { return journey->Shows("Lobby/Preloader"); });
    WaitUntil(
        "the machine", [&] { return journey->Find("MachineTreasureCove") != nullptr; }, 20);
}

// Three banners whose second picture cannot be had, and a fourth without one: two pages, each banner
// with its own picture and its own action, in their order.
TEST_F(PromoBoxJourney, ABannerWhosePictureFailsLeavesTheOthersTheirOwnPicturesAndActions) {
    EnterLobby();
    WaitUntil("the banners", [&] { return journey->Shows("Lobby/Lobby/PromoDots"); });
    // Addresses of their own, so that nothing comes from the loader's cache.
    const std::string pictures = sandbox->AnsweredHosts().ContentBase + "pictures/";
    // The loader keys its pictures by the whole address, query included, which is why the same
    // strings serve for the lookups in LoadedImages below.
    const std::string first = pictures + "banner_vip_club.png?again",
                      third = pictures + "banner_whats_hot.png?again";
    Api::PromoBoxVO box;
    // Each entry gives the type, the action and the picture. Entries 0 and 2 are usable, so slot 0
    // takes entry 0, slot 1 takes entry 2, and slot 2 repeats entry 0 to close the ring.
    box.LobbyPromoBoxList = std::vector<Api::LobbyPromoBoxData>{
        {"feature_link", "coin_store", first},
        {"info", pictures + "info_vip_club.png", pictures + "no_such_banner.png"},
        {"external_link", "https://lumora.invalid/news", third},
        {"feature_link", "whats_hot", ""}};
    EventsManager::Instance().Publish(box);
    auto& manager = *journey->Get(Box).Get<PromoBoxManager>();
    // Only banners that passed count in testedBanners, so it ends at two of the four entries.
    WaitUntil("the pictures", [&] { return manager.testedBanners.size() == 2; });
    Step(10);
    const auto& loaded = ImageLoader::Instance().LoadedImages;
    // The index is that of a slot, not of an entry in the record: a failed entry leaves no gap.
    const auto slot = [&](int i) { return manager.promoBoxBannerObjects[i].Get(); };
    EXPECT_EQ(slot(0)->analyticsType, "feature_link");
    // Compares with the very picture the loader holds for that address; at() throws if it was
    // never loaded. This catches a picture that was given to its neighbour after the failure.
    EXPECT_EQ(slot(0)->Picture->Picture, loaded.at(first));
    EXPECT_EQ(slot(1)->analyticsType, "external_link");
    EXPECT_EQ(slot(1)->Picture->Picture, loaded.at(third));
    EXPECT_EQ(slot(2)->Picture->Picture, loaded.at(first)) << "the copy that closes the ring";
    // Two pages and the copy fill slots 0 to 2, so the slot used by the earlier banners has to be
    // hidden again.
    EXPECT_FALSE(journey->Shows(Box + "/Content/Banner3"));
    // Called directly rather than tapped, so it does not matter which page is in view.
    slot(1)->OnClick();
    Step(2);
    EXPECT_EQ(journey->System().Opened, std::vector<std::string>{"https://lumora.invalid/news"});
}

// A machine's banner whose download fails takes the spinner down and offers the update; it can be
// tapped again.
TEST_F(PromoBoxJourney, AMachineBannerWhoseDownloadFailsTakesTheSpinnerDown) {
    std::filesystem::copy(ContentFolder() / "machines" / "treasure_cove", machines.Path() / "treasure_cove",
                          std::filesystem::copy_options::recursive);
    EnterLobby();
    WaitUntil("the banners", [&] { return journey->Shows("Lobby/Lobby/PromoDots"); });
    // The same banner object is kept for both clicks, so any state left by the failed download
    // would block the second one.
    auto& banner = *journey->Get(Box + "/Content/Banner1").Get<PromoBoxBannerModel>();
    ASSERT_EQ(banner.analyticsType, "open_machine");
    // Spoils the machine's content before the first click. Nothing is restored later in the test,
    // and the second click is still expected to reach the preloader.
    sandbox->CorruptContent("MachineTreasureCove");
    banner.OnClick();
    // Checked without a step in between: the spinner has to be up by the time OnClick returns.
    EXPECT_TRUE(DialogManager::Instance().IsShowingLoading);
    const std::string dialog = std::string(Testing::DialogRoot) + "/GenericDialog/Panel";
    WaitUntil("the update dialog", [&] { return journey->Shows(dialog); });
    EXPECT_EQ(journey->Text(dialog + "/Title"), "Oh No!");
    EXPECT_FALSE(DialogManager::Instance().IsShowingLoading) << "the spinner is down";
    EXPECT_FALSE(journey->Shows("Lobby/Preloader"));
    DialogManager::Instance().DismissCurretDialog();
    // Gives the dismissed dialog 30 frames to go away before the banner is used again.
    Step(30);
    banner.OnClick();
    WaitUntil("the machine's preloader", [&] { return journey->Shows("Lobby/Preloader"); });
    EXPECT_EQ(sandbox->ContentDownloads("MachineTreasureCove"), 2) << "the second tap downloads again";
}

// One usable banner stands still without dots; none gives the default banner, which opens the coin
// store; after the fourth, banners are not shown.
TEST_F(PromoBoxJourney, OneBannerStandsStillNoneGivesTheDefaultAndFourAreTheMost) {
    EnterLobby();
    WaitUntil("the banners", [&] { return journey->Shows("Lobby/Lobby/PromoDots"); });
    auto& manager = *journey->Get(Box).Get<PromoBoxManager>();
    auto& carousel = *journey->Get(Box).Get<ScrollSnapRect>();
    const std::string pictures = sandbox->AnsweredHosts().ContentBase + "pictures/";
    // Builds a record of the given length. The number in the query gives each banner an address of
    // its own, so equal pictures still count as separate loads.
    const auto record = [&](int banners) {
        Api::PromoBoxVO box;
        // The list is optional and must exist before push_back. With zero banners this makes a
        // list that is present but empty.
        box.LobbyPromoBoxList.emplace();
        for (int i = 0; i < banners; ++i)
            box.LobbyPromoBoxList->push_back(
                {"feature_link", "coin_store", pictures + "banner_coin_store.png?" + std::to_string(i)});
        return box;
    };
    EventsManager::Instance().Publish(record(6));
    WaitUntil("six banners",
              [&] { return manager.testedBanners.size() == 4 && carousel.allowBannerMovement; });
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(journey->Shows("Lobby/Lobby/PromoDots/Dot" + std::to_string(i))) << i;
    // Of the six entries four become pages, and slot 4 holds the repeat of the first, not the
    // fifth entry.
    EXPECT_TRUE(journey->Shows(Box + "/Content/Banner4")) << "the ring's copy after the fourth";

    EventsManager::Instance().Publish(record(1));
    // Waits for both the new count and the stop, since a lone banner must also take away the
    // permission to move that the four had.
    WaitUntil("one banner",
              [&] { return manager.testedBanners.size() == 1 && !carousel.allowBannerMovement; });
    EXPECT_FALSE(journey->Shows("Lobby/Lobby/PromoDots"));
    EXPECT_FALSE(journey->Shows(Box + "/Content/Banner1"));
    EXPECT_FALSE(journey->Shows(Box + "/Content/Banner0/Picture/Default"));

    EventsManager::Instance().Publish(record(0));
    // Two frames are enough here because an empty list has no pictures to wait for.
    Step(2);
    auto& first = *manager.promoBoxBannerObjects[0];
    EXPECT_TRUE(first.GetObject().ActiveSelf());
    EXPECT_EQ(first.analyticsType, "Default banner coin shop");
    analytics.clear();
    first.OnClick();
    // Asked for at once: a store without a store service then closes again.
    EXPECT_EQ(DialogManager::Instance().Queued() + DialogManager::Instance().IsShowingDialog(), 1u)
        << "the coin store";
    Step(2);
    // Looks the report up by its trigger name instead of taking the last one, as opening the store
    // may add reports after the click.
    const auto clicked =
        std::ranges::find(analytics, std::string("Banner Clicked"), &AnalyticsVo::TriggerEventName);
    ASSERT_NE(clicked, analytics.end());
    EXPECT_EQ(clicked->Value, "Default banner coin shop");
}

// The promo box's own offer opens the information view over the flagged campaign's picture.
TEST_F(PromoBoxJourney, ThePersonalOfferBannerShowsTheFlaggedCampaign) {
    EnterLobby();
    // Both campaigns have the same type and the unflagged one comes first in the list, so taking
    // the first information campaign would show the wrong picture.
    Api::CampaignData plain, flagged;
    plain.Type = flagged.Type = Api::CampaignType::Info;
    plain.AssetLocationUrl = sandbox->AnsweredHosts().ContentBase + "pictures/welcome_pack.png";
    flagged.AssetLocationUrl = sandbox->AnsweredHosts().ContentBase + "pictures/whats_hot_offer.png";
    flagged.PromoBoxOffer = true;
    journey->App().Project().Get<PromotionsModel>().CampaginsList = std::vector{plain, flagged};
    auto& banner = *journey->Get(Box).Get<PromoBoxManager>()->promoBoxBannerObjects[0];
    // The empty action and picture address are accepted for this type: the content comes from the
    // promotions model, which is why the list is filled before this call.
    ASSERT_TRUE(banner.InitBannerData("personal_offer", "", "", false));
    banner.OnClick();
    // A dialog counts as showing before its content is ready, so the wait also asks for the
    // spinner to be gone and for the InfoDialog object to exist.
    WaitUntil("the information view", [&] {
        return DialogManager::Instance().IsShowingDialog() && !DialogManager::Instance().IsShowingLoading &&
               journey->Find(std::string(Testing::DialogRoot) + "/InfoDialog");
    });
    const auto* shown = dynamic_cast<InfoDialog*>(DialogManager::Instance().CurrentDialog());
    // The cast gives null for a dialog of another class, so both pointers are checked before the
    // picture is read.
    ASSERT_TRUE(shown && shown->bgImage);
    EXPECT_EQ(shown->bgImage->Picture, ImageLoader::Instance().LoadedImages.at(*flagged.AssetLocationUrl));
}

}  // namespace
}  // namespace Quimbel

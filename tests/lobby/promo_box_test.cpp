#include "lobby/promo/scroll_snap_rect.h"
#include "tests/lobby/lobby_fixture.h"

// The promo box: the sandbox's banners as pages that rotate by themselves and act on a tap.
namespace Quimbel {
namespace {

using PromoBoxJourney = Testing::LobbyTest;
const std::string Box = "Lobby/Lobby/PromoBox";

TEST_F(PromoBoxJourney, TheSandboxBannersRotateAsPagesWithTheirDotsAndActOnATap) {
    EnterLobby();
    WaitUntil("the banners", [&] { return journey->Shows("Lobby/Lobby/PromoDots"); });
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(journey->Shows(Box + "/Content/Banner" + std::to_string(i))) << i;
        EXPECT_TRUE(journey->Shows("Lobby/Lobby/PromoDots/Dot" + std::to_string(i))) << i;
    }
    EXPECT_TRUE(journey->Shows(Box + "/Content/Banner4")) << "the copy of the first that closes the ring";
    auto& carousel = *journey->Get(Box).Get<ScrollSnapRect>();
    std::vector<int> pages{carousel.CurrentPage()};
    for (int step = 0; step < 4; ++step) {
        Step(static_cast<int>(5.2f / Journey::FrameSeconds));
        pages.push_back(carousel.CurrentPage());
    }
    for (std::size_t i = 1; i < pages.size(); ++i)
        EXPECT_EQ(pages[i], (pages[i - 1] + 1) % 4) << "after the last page the ring goes on from the first";

    // A quick short swipe goes one page on; a slow one settles back on the nearest page.
    WaitUntil(
        "the first banner", [&] { return carousel.CurrentPage() == 0; }, 25);
    Step(60);
    journey->Drag(Box, {-120, 0}, 6);
    Step(60);
    EXPECT_EQ(carousel.CurrentPage(), 1);
    journey->Drag(Box, {-80, 0}, 60);
    Step(60);
    EXPECT_EQ(carousel.CurrentPage(), 1);
    EXPECT_NEAR(journey->Get(Box + "/Content").Position.x, carousel.PagePositions()[1].x, 0.5f);

    WaitUntil(
        "the machine's banner", [&] { return carousel.CurrentPage() == 1; }, 25);
    Step(60);
    analytics.clear();
    journey->Tap(Box + "/Content/Banner1");
    Step(2);
    ASSERT_TRUE(Analysed("Banner Clicked"));
    EXPECT_EQ(analytics.back().Value, "open_machine");
    WaitUntil("the machine's preloader", [&] { return journey->Shows("Lobby/Preloader"); });
}

}  // namespace
}  // namespace Quimbel

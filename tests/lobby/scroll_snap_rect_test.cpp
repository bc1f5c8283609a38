/*
 * Builds a small scene around the carousel and checks its arithmetic and movement without a lobby
 * or any network. Make lays out the view, content and pages first and then sets the carousel up.
 * The tests ask for a page directly, by a step or by letting time run, and compare the page number
 * with the content's position. The two are checked apart because the number changes at once while
 * the content follows over later frames, and only while allowBannerMovement is set.
 */
#include "lobby/promo/scroll_snap_rect.h"

#include <gtest/gtest.h>

#include "platform/engine/objects/object.h"
#include "tests/platform/engine/engine_fixture.h"

// The carousel on its own: the page layout, the glides, the wrap page and the direction of rotation.
namespace Quimbel {
namespace {

// Make must run before At, which reads the content through content_, null until then. The scene
// owns the object; the fixture only points to it.
class Carousel : public Testing::EngineTest {
protected:
    // A view 1000 wide (or high) with three pages and the wrap page, and a dot per page when asked.
    ScrollSnapRect& Make(bool horizontal = true, bool dots = false) {
        Object& scene = Scene();
        Object& view = scene.AddChild("View");
        view.Size = {1000, 1000};
        auto& scroll = view.Add<ScrollView>();
        scroll.Horizontal = horizontal;
        scroll.Vertical = !horizontal;
        Object& content = view.AddChild("Content");
        scroll.Content = content;
        // Five children for a page count of 3: indices 0 to 2 are the pages, 3 is the wrap page,
        // and 4 is one more than the ring uses.
        for (int i = 0; i < 5; ++i) content.AddChild("Page" + std::to_string(i)).Size = {1000, 1000};
        auto& carousel = view.Add<ScrollSnapRect>();
        // Seconds between turns. The rotation test times its frames by this value, and a test that
        // turns the pages itself raises it.
        carousel.timeBetweenRotations = 5;
        if (dots) {
            Object& icons = scene.AddChild("Dots");
            // One dot for each real page and none for the wrap page, which stands for page 0.
            for (int i = 0; i < 3; ++i) icons.AddChild("Dot" + std::to_string(i)).Add<Image>();
            carousel.pageSelectionIcons = icons;
            carousel.selectedPage = Sprite::Named("on");
            carousel.unselectedPage = Sprite::Named("off");
        }
        // The pages have to exist by now. SetPage comes last because it places the content at a
        // position that SetPagePositions has worked out, and that in turn depends on the page
        // count.
        carousel.Init();
        carousel.SetPageCount(3);
        carousel.SetPagePositions();
        carousel.SetPage(0);
        content_ = &content;
        return carousel;
    }
    glm::vec2 At() const { return content_->Position; }
    // Long enough for a glide to settle.
    void Settle(ScrollSnapRect&, int frames = 120) { Frames(frames); }
    Object* content_ = nullptr;
};

TEST_F(Carousel, LaysThePagesOutAPartOfAPageApartAroundTheMiddle) {
    ScrollSnapRect& carousel = Make();
    EXPECT_EQ(content_->Size.x, 3750);
    // Whole numbers, 979 or 980 apart: from -367 to 612 is 979, slightly less than a page's width
    // of 1000, so neighbours overlap a little.
    const float expected[] = {-1347, -367, 612, 1592, 2572};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(content_->Find("Page" + std::to_string(i))->Position.x, expected[i]) << i;
        // The content moves against the page it shows: page 1 stands at -367, so the content goes
        // to 367 to bring it to the middle.
        EXPECT_EQ(carousel.PagePositions()[i].x, -expected[i]) << i;
    }
    // Requests outside the ring are limited to its ends, and no frame is needed for the page
    // number to change. The upper limit is 3, the wrap page's index, although the page count is 3.
    carousel.LerpToPage(-1);
    EXPECT_EQ(carousel.CurrentPage(), 0);
    carousel.LerpToPage(3 + 5);
    EXPECT_EQ(carousel.CurrentPage(), 3) << "up to the wrap page, not past it";
}

TEST_F(Carousel, DownTheScreenPagesStandOnePageApartFromTheTop) {
    ScrollSnapRect& carousel = Make(false);
    // Three pages of 1000; unlike the sideways layout there is neither overlap nor extra room.
    EXPECT_EQ(content_->Size.y, 3000);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(content_->Find("Page" + std::to_string(i))->Position.y, -1000 + 1000 * i) << i;
    carousel.allowBannerMovement = true;
    carousel.NextScreen();
    Settle(carousel);
    // Page 1 stands at -1000 + 1000 = 0, so the content needs no offset.
    EXPECT_EQ(At(), glm::vec2(0, 0)) << "page 1 in the middle";
}

TEST_F(Carousel, GlidesOnlyWhileAllowedAndSnapsExactlyOntoThePage) {
    ScrollSnapRect& carousel = Make();
    // The request is kept while movement is off: once it is allowed below, the content sets out
    // for page 1 without a second call.
    carousel.LerpToPage(1);
    Settle(carousel, 30);
    EXPECT_EQ(At(), carousel.PagePositions()[0]) << "nothing moves while movement is not allowed";
    carousel.allowBannerMovement = true;
    Frames(3);
    // The content travels from 1347 down to 367, so after three frames it must lie strictly
    // between the two.
    EXPECT_GT(At().x, carousel.PagePositions()[1].x);
    EXPECT_LT(At().x, carousel.PagePositions()[0].x);
    Settle(carousel);
    // Exact equality on purpose: a glide that only came ever closer would leave a remainder here.
    EXPECT_EQ(At(), carousel.PagePositions()[1]);
}

TEST_F(Carousel, RotatesOnToTheWrapPageAndJumpsBackToTheFirst) {
    ScrollSnapRect& carousel = Make();
    carousel.allowBannerMovement = true;
    std::vector<int> pages;
    for (int i = 0; i < 3; ++i) {
        // About 306 frames and 60 to settle make 6.1 seconds a pass. Three passes end near 18.3
        // seconds, past the third turn at 15 and before a fourth could come at 20.
        Frames(static_cast<int>(5.1f * 60));
        Settle(carousel, 60);
        pages.push_back(carousel.CurrentPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(At(), carousel.PagePositions()[0]) << "shown from page 0 again, without a glide back";
}

TEST_F(Carousel, AfterAStepBackTheRotationGoesBackUntilTheFirstPage) {
    ScrollSnapRect& carousel = Make(true, true);
    carousel.timeBetweenRotations = 1000;  // the test rotates it itself
    carousel.allowBannerMovement = true;
    // Starts from page 2 so that one step back ends on page 1. Ending on page 0 would turn the
    // direction round before it could be checked.
    carousel.LerpToPage(2);
    Settle(carousel);
    carousel.PreviousScreen();
    Settle(carousel);
    EXPECT_EQ(carousel.CurrentPage(), 1);
    EXPECT_FALSE(carousel.directionRight);
    // Follows the direction left by the step back, so it goes from 1 to 0. The same call further
    // down goes from 0 to 1, since reaching page 0 has set directionRight again.
    carousel.RotatePromoBox();
    Settle(carousel);
    EXPECT_EQ(carousel.CurrentPage(), 0);
    EXPECT_TRUE(carousel.directionRight) << "page 0 turns the rotation back";
    carousel.RotatePromoBox();
    Settle(carousel);
    EXPECT_EQ(carousel.CurrentPage(), 1);
}

}  // namespace
}  // namespace Quimbel

/*
 * Opens and closes a tooltip popup on a hand-built object tree and checks its timing, its place on
 * the screen, and its text and picture. The fixture wires the popup's references itself, then the
 * tests call DisplayInfo, let frames pass and read the popup's members back. A call to DisplayInfo
 * while the popup is open closes it, so the tests also use an empty call to close.
 */
#include "core/widgets/tooltip_popup.h"

#include <gtest/gtest.h>

#include "platform/engine/objects/placement.h"
#include "tests/platform/engine/engine_fixture.h"

namespace Quimbel {
namespace {

// A popup on a screen-space canvas of a 1280x720 screen: one design unit is one pixel.
class TooltipTest : public Testing::EngineTest {
protected:
    TooltipTest() : scene(Scene()) {
        Object& holder = scene.AddChild("Tooltip");
        // The holder stays inactive until all the references below are set, so nothing run on
        // activation finds them missing.
        holder.SetActive(false);
        popup = &holder.Add<TooltipPopup>();
        Object& canvas = holder.AddChild("Canvas");
        canvas.Stretch = Insets{};
        Object& body = canvas.AddChild("Popup");
        body.Pivot = {0.5f, 1};
        body.Size = {200, 80};
        auto& background = body.AddChild("Background").Add<Image>(standard);
        background.GetObject().Size = {200, 80};
        popup->popupCanvasObject = canvas;
        popup->popupObject = body;
        popup->Background = background;
        popup->OriginalBackground = standard;
        popup->infoText = body.AddChild("Text").Add<Label>();
        popup->padding = 10;
        canvas.SetActive(false);
        holder.SetActive(true);
    }
    glm::vec2 PlacedAt() {
        Frames();
        return PivotOnScreen(*popup->popupObject);
    }

    Object& scene;
    SpriteRef standard = Sprite::Named("tooltip");
    TooltipPopup* popup;
};

TEST_F(TooltipTest, EachOpeningClosesWhateverIsOpenWhenItsDelayEnds) {
    popup->DisplayInfo({"Wild"});
    Frames(60);
    popup->DisplayInfo({"Wild"});
    EXPECT_FALSE(popup->IsOpen()) << "a second call closes it";
    Frames(30);
    popup->DisplayInfo({"Wild"});
    EXPECT_TRUE(popup->IsOpen());
    // The first opening is 118 frames old after this and 122 after the next wait, so its delay
    // ends between the two checks. The close in between did not cancel it.
    Frames(28);
    EXPECT_TRUE(popup->IsOpen());
    Frames(4);
    EXPECT_FALSE(popup->IsOpen()) << "the first opening's routine closed the second half a second in";
    EXPECT_FALSE(popup->popupCanvasObject->ActiveSelf());
}

TEST_F(TooltipTest, ThePopupKeepsInsideTheScreenExceptAtTheBottom) {
    struct Case {
        glm::vec2 Target;
        float Width;
        glm::vec2 Expected;
    };
    // The pivot is at mid-width and full height, and the padding is 10. At x 1270 a width of 200
    // gives 1280 - 10 - 100 = 1170, and at x 5 it gives 10 + 100 = 110. A width of 1400 cannot
    // fit, and the left edge wins: 10 + 700 = 710. At y 40 the height gives 10 + 80 = 90.
    for (const Case& each : {Case{{640, 400}, 200, {640, 400}}, Case{{1270, 400}, 200, {1170, 400}},
                             Case{{5, 400}, 200, {110, 400}}, Case{{1270, 400}, 1400, {710, 400}},
                             Case{{640, 40}, 200, {640, 90}}, Case{{640, 715}, 200, {640, 715}}}) {
        popup->Background->GetObject().Size.x = each.Width;
        popup->DisplayInfo({"Scatter", {1, 1, 1, 1}, nullptr, each.Target});
        EXPECT_EQ(PlacedAt(), each.Expected)
            << each.Target.x << "," << each.Target.y << " wide " << each.Width;
        // Closes the popup, or the next case's call would close it instead of opening it.
        popup->DisplayInfo({});
    }
}

TEST_F(TooltipTest, TheTextIsColouredAndAnOwnPictureSizesTheBackground) {
    auto texture = std::make_shared<Texture>();
    texture->Size = {120, 60};
    const SpriteRef own = Sprite::Of(texture);
    popup->DisplayInfo({"Hi <b>there</b>", {1, 0, 0, 0.5f}, own, {640, 360}, 2});
    // The alpha of 0.5 is dropped, both in the markup and in the label's fill.
    EXPECT_EQ(popup->RichText(), "<color=#FF0000>Hi <b>there</b></color>");
    EXPECT_EQ(popup->infoText->Text(), "Hi there");
    EXPECT_EQ(popup->infoText->Style.Fill, (Color{1, 0, 0, 1}));
    EXPECT_EQ(popup->Background->Picture, own);
    // 120x60 halves to 60x30, and the 2 passed above doubles it again.
    EXPECT_EQ(popup->Background->GetObject().Size, glm::vec2(120, 60)) << "half its size, twice over";

    popup->DisplayInfo({});
    EXPECT_EQ(popup->Background->Picture, standard);
    EXPECT_EQ(popup->Background->GetObject().Size, glm::vec2(200, 80));
    EXPECT_EQ(popup->infoText->Text(), "");
}

TEST_F(TooltipTest, ItemButtonsOpenTheirTooltipAtTheStartAndOnEveryClick) {
    for (const char* name : {"Wild", "Scatter"}) {
        Object& item = scene.AddChild(name);
        item.Size = {100, 100};
        item.Add<ItemButton>().tooltipPopup = *popup;
    }
    // Moved clear of the other 100-wide item, so that the click reaches this one alone.
    scene.Find("Scatter")->Position = {300, 0};
    Frames();
    EXPECT_FALSE(popup->IsOpen()) << "the second closed what the first opened";

    const glm::vec2 at = PivotOnScreen(*scene.Find("Scatter"));
    // Each change gets a frame of its own, so the move, press and release arrive in order.
    for (const auto kind : {Input::PointerChange::Kind::Move, Input::PointerChange::Kind::Down,
                            Input::PointerChange::Kind::Up}) {
        engine->GetInput().Queue({kind, at});
        Frames();
    }
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(PlacedAt(), at);
}

}  // namespace
}  // namespace Quimbel

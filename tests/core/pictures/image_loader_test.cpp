/*
 * Loads pictures from the loopback server through the ImageLoader singleton and checks its cache,
 * callbacks, scale and reported status. A new address downloads while frames are stepped; one
 * already in LoadedImages is answered inside the call. The scale is fitted to the target of the
 * load that made the sprite, so a later target of another size shares it unchanged.
 */
#include "core/pictures/image_loader.h"

#include "tests/core/pictures/pictures_fixture.h"

namespace Quimbel {
namespace {

class ImageLoaderJourney : public Testing::PicturesJourney {
protected:
    ImageLoader& Loader() { return ImageLoader::Instance(); }
    // Loads and waits for the callback; what it heard.
    bool Load(const std::string& address, Image* target) {
        // The optional tells "no answer yet" from an answer of false. When the wait times out,
        // Until has already failed the test and the result is false.
        std::optional<bool> heard;
        Loader().LoadImage(address, target, [&](bool loaded) { heard = loaded; });
        Until(address, [&] { return heard.has_value(); });
        return heard.value_or(false);
    }
};

TEST_F(ImageLoaderJourney, ALoadedAddressIsKeptWithTheScaleItWasMadeWith) {
    Image& first = Placeholder("First", {50, 50});
    ASSERT_TRUE(Load(Url("/wide.png"), &first));
    EXPECT_EQ(ImageLoader::LoadingSuccessful(), LoadingStatus::Success);
    ASSERT_TRUE(first.Picture && first.Picture->Bytes) << "the picture is made at the size it is shown";
    EXPECT_EQ(first.Picture->NativeSize(), glm::vec2(200, 100));
    EXPECT_FLOAT_EQ(first.Picture->PixelsPerUnit, 400) << "100 x the larger of 200/50 and 100/50";
    EXPECT_EQ(Loader().LoadedImages.at(Url("/wide.png")), first.Picture);

    // Again, for a target of another size: no download, the same sprite, no rescaling.
    Image& second = Placeholder("Second", {100, 100});
    // A plain bool is enough here: no frame is stepped before the check, so the callback must run
    // inside LoadImage.
    bool heard = false;
    Loader().LoadImage(Url("/wide.png"), &second, [&](bool loaded) { heard = loaded; });
    EXPECT_TRUE(heard) << "at once";
    EXPECT_EQ(second.Picture, first.Picture);
    EXPECT_EQ(server.Hits("/wide.png"), 1);

    // Without a target or a callback, a load only fills the cache, at 100 pixels a unit.
    Loader().LoadImage(Url("/square.png"));
    Until("the cache", [&] { return Loader().LoadedImages.contains(Url("/square.png")); });
    EXPECT_FLOAT_EQ(Loader().LoadedImages.at(Url("/square.png"))->PixelsPerUnit, 100);
}

TEST_F(ImageLoaderJourney, TwoLoadsOfANewAddressBothDownloadAndTheLaterOneIsKept) {
    Image& left = Placeholder("Left", {200, 100});
    Image& right = Placeholder("Right", {100, 50});
    std::vector<Image*> completed;
    Loader().LoadImage(Url("/wide.png"), &left, [&](bool) { completed.push_back(&left); });
    Loader().LoadImage(Url("/wide.png"), &right, [&](bool) { completed.push_back(&right); });
    // Neither load has finished when the other starts, so the cache cannot answer the second one.
    Until("both loads", [&] { return completed.size() == 2; });
    EXPECT_EQ(server.Hits("/wide.png"), 2);
    // Each download is scaled for its own target: 200/200 and 100/100 give 100 x 1 on the left,
    // 200/100 and 100/50 give 100 x 2 on the right.
    EXPECT_FLOAT_EQ(left.Picture->PixelsPerUnit, 100);
    EXPECT_FLOAT_EQ(right.Picture->PixelsPerUnit, 200);
    // The order in which the downloads end is not fixed, so the test records it and expects the
    // sprite of the last to finish.
    EXPECT_EQ(Loader().LoadedImages.at(Url("/wide.png")), completed.back()->Picture);
}

TEST_F(ImageLoaderJourney, WhatIsNoPictureFailsLeavesThePlaceholderAndIsNotKept) {
    // A bad status or a bad body is enough to fail: "/gone.png" has a body that would decode but
    // comes with a 404, while "/page.png" comes with a 200 but holds text.
    for (const char* path : {"/missing.png", "/broken.png", "/gone.png", "/page.png"}) {
        Image& target = Placeholder(path + 1, {50, 50});
        const SpriteRef placeholder = target.Picture;
        EXPECT_FALSE(Load(Url(path), &target)) << path;
        EXPECT_EQ(ImageLoader::LoadingSuccessful(), LoadingStatus::Failiure) << path;
        EXPECT_EQ(target.Picture, placeholder) << path;
        EXPECT_FALSE(Loader().LoadedImages.contains(Url(path))) << path;
        // Not kept, so it is asked for again.
        EXPECT_FALSE(Load(Url(path), &target)) << path;
        // One hit for each of the two loads; a remembered failure would leave it at 1.
        EXPECT_EQ(server.Hits(path), 2) << path;
    }
    // Pollers see only the latest outcome of any load.
    EXPECT_TRUE(Load(Url("/square.png"), nullptr));
    EXPECT_EQ(ImageLoader::LoadingSuccessful(), LoadingStatus::Success);
    EXPECT_FALSE(Load(Url("/missing.png"), nullptr));
    EXPECT_EQ(ImageLoader::LoadingSuccessful(), LoadingStatus::Failiure);
}

TEST_F(ImageLoaderJourney, ATargetGoneDuringTheDownloadIsSkipped) {
    server.Route("/slow.png", {200, Testing::PngBytes(20, 20), "image/png", 0.2});
    Image& target = Placeholder("Gone", {50, 50});
    Image& unsized = journey->Get("Login").AddChild("Unsized").Add<Image>();
    std::vector<bool> heard;
    Loader().LoadImage(Url("/slow.png"), &target, [&](bool loaded) { heard.push_back(loaded); });
    Loader().LoadImage(Url("/slow.png"), &unsized, [&](bool loaded) { heard.push_back(loaded); });
    // Destroyed before any frame is stepped, so its load finishes with no image left to fill. The
    // callback still hears true and the sprite still goes into the cache.
    target.GetObject().Destroy();
    Until("both loads", [&] { return heard.size() == 2; });
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Loader().LoadedImages.contains(Url("/slow.png")));
    EXPECT_FLOAT_EQ(unsized.Picture->PixelsPerUnit, 100)
        << "a target without a placeholder gets the plain scale";
}

}  // namespace
}  // namespace Quimbel

/*
 * Checks LoadImage, which runs one download at a time and keeps each picture as a file in the
 * user's cache, where a later run finds it. Its status reads 0 while a download runs, 1 after a
 * success and 2 after a failure. loadSpriteToObject puts the picture on an object and ReturnSprite
 * hands it to a callback. Both find the file by the name that LocalFile makes from the address.
 */
#include "core/pictures/load_image.h"

#include <gmock/gmock.h>

#include "platform/engine/storage/paths.h"
#include "tests/core/pictures/pictures_fixture.h"
#include "tests/test_support.h"

namespace Quimbel {
namespace {

namespace fs = std::filesystem;

class LoadImageJourney : public Testing::PicturesJourney {
protected:
    // Every file that the program keeps in the user's cache.
    static std::vector<fs::path> CachedFiles() {
        // Directory order is unspecified, so the tests compare a list of one file at most.
        std::vector<fs::path> files;
        // With an error code, a cache folder that cannot be opened gives an empty list instead of
        // an exception.
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(Paths::Cache(), ignored))
            if (entry.is_regular_file()) files.push_back(entry.path());
        return files;
    }
    // Call it right after a load: IsReady is already false when loadSpriteToObject has started a
    // download, so the wait cannot end on an earlier result.
    void WaitUntilReady() {
        Until("the download", [] { return LoadImage::IsReady(); });
    }
};

TEST_F(LoadImageJourney, APictureIsFetchedOncePerInstallation) {
    // Outlives each of the two journeys made below, so the second finds what the first has stored.
    Testing::ScratchFolder home;
    // Assignment alone would build the new game while the old one is still alive.
    journey.reset();
    journey = std::make_unique<Journey>(Journey::Options{.Home = home.Path()});
    const std::string wide = Testing::PngBytes(200, 100);
    for (const char* path : {"/banners/wide.png", "/elsewhere/wide.png"})
        server.Route(path, {200, wide, "image/png"});
    Image& target = Placeholder("Banner", {50, 50});
    LoadImage::loadSpriteToObject(Url("/banners/wide.png"), target.GetObject());
    EXPECT_FALSE(LoadImage::IsReady());
    EXPECT_EQ(LoadImage::LoadingSuccessful(), 0);
    // A request while a download runs is dropped.
    Image& other = Placeholder("Other", {50, 50});
    // Kept to show that the dropped request leaves its object as it was.
    const SpriteRef placeholder = other.Picture;
    LoadImage::loadSpriteToObject(Url("/square.png"), other.GetObject());
    WaitUntilReady();
    EXPECT_EQ(LoadImage::LoadingSuccessful(), 1);
    EXPECT_EQ(target.Picture->NativeSize(), glm::vec2(200, 100));
    // The plain scale, although the placeholder is 50x50; ImageLoader would fit the same picture
    // at 400.
    EXPECT_FLOAT_EQ(target.Picture->PixelsPerUnit, 100);
    EXPECT_EQ(other.Picture, placeholder);
    EXPECT_EQ(server.Hits("/square.png"), 0);
    EXPECT_EQ(CachedFiles(), std::vector<fs::path>{LoadImage::Folder() / "wide.png"});

    // The next run finds the file, under any address with the same file name.
    journey.reset();
    journey = std::make_unique<Journey>(Journey::Options{.Home = home.Path()});
    Image& again = Placeholder("Again", {50, 50});
    LoadImage::loadSpriteToObject(Url("/elsewhere/wide.png"), again.GetObject());
    EXPECT_EQ(LoadImage::LoadingSuccessful(), 1) << "at once, from the file";
    EXPECT_EQ(again.Picture->NativeSize(), glm::vec2(200, 100));
    SpriteRef returned;
    // A third address with the same file name: the callback runs inside the call, with no frame
    // stepped.
    LoadImage::ReturnSprite(Url("/wide.png"), [&](SpriteRef sprite) { returned = std::move(sprite); });
    ASSERT_TRUE(returned);
    EXPECT_EQ(returned->NativeSize(), glm::vec2(200, 100));
    // The single hit is the first download; the other two addresses were served from its file.
    EXPECT_EQ(
        server.Hits("/banners/wide.png") + server.Hits("/elsewhere/wide.png") + server.Hits("/wide.png"), 1);
    // The folder is a local and goes at the end of this body, before the fixture's members, so the
    // game must be closed first.
    journey.reset();
}

TEST_F(LoadImageJourney, WhatIsNoPictureFailsAndWritesNoFile) {
    for (const char* path : {"/missing.png", "/broken.png", "/gone.png", "/page.png"}) {
        Image& target = Placeholder(path + 1, {50, 50});
        const SpriteRef placeholder = target.Picture;
        LoadImage::loadSpriteToObject(Url(path), target.GetObject());
        WaitUntilReady();
        EXPECT_EQ(LoadImage::LoadingSuccessful(), 2) << path;
        EXPECT_EQ(target.Picture, placeholder) << path;

        // The outer optional tells whether the callback ran, the inner reference whether it got a
        // sprite. If it never ran, value_or gives the placeholder, which is not null, and the
        // check fails.
        std::optional<SpriteRef> returned;
        LoadImage::ReturnSprite(Url(path), [&](SpriteRef sprite) { returned = std::move(sprite); });
        Until(path, [&] { return returned.has_value(); });
        EXPECT_EQ(returned.value_or(placeholder), nullptr) << "a failure hands over none: " << path;
    }
    EXPECT_TRUE(CachedFiles().empty());
    EXPECT_TRUE(Testing::Logged("Download failed"));
}

TEST_F(LoadImageJourney, AHostileFileNameStaysOneFileInThePicturesFolder) {
    struct Case {
        const char* Url;
        const char* File;  // empty: a name made from the address
    };
    // The name is what follows the last slash, with unusual characters turned into "_". "%2F" is
    // not decoded, so "..%2F..%2F.bashrc" becomes ".._2F.._2F.bashrc" and gains no separator.
    // Backslash, space, "?" and "=" are replaced too. A last part of "." or ".." would name a
    // folder, so it gets a made name.
    for (const Case& each : {Case{"http://host/pictures/..", ""}, Case{"http://host/pictures/.", ""},
                             Case{"http://host/pictures/", ""}, Case{"no-slash.png", "no-slash.png"},
                             Case{"http://host/a/..%2F..%2F.bashrc", ".._2F.._2F.bashrc"},
                             Case{"http://host/a/b\\..\\c d.png?v=2", "b_.._c_d.png_v_2"}}) {
        const fs::path file = LoadImage::LocalFile(each.Url);
        EXPECT_EQ(file.parent_path(), LoadImage::Folder()) << each.Url;
        if (*each.File) {
            EXPECT_EQ(file.filename(), each.File) << each.Url;
        } else {
            // MatchesRegex must match the whole name, so nothing can come before or after the 32
            // digits.
            EXPECT_THAT(file.filename().string(), ::testing::MatchesRegex("picture-[0-9a-f]{32}"))
                << each.Url;
        }
    }
    // A name of 400 characters is cut to 128.
    EXPECT_EQ(LoadImage::LocalFile("http://host/" + std::string(400, 'x')).filename().string().size(), 128u);

    // The address's last part is "..": the picture still lands in the folder, under a name of its own.
    server.Route("/", {200, Testing::PngBytes(8, 8), "image/png"});
    // The route is "/" because "/.." resolves to the root.
    Image& target = Placeholder("Hostile", {8, 8});
    LoadImage::loadSpriteToObject(Url("/.."), target.GetObject());
    WaitUntilReady();
    EXPECT_EQ(LoadImage::LoadingSuccessful(), 1);
    const auto files = CachedFiles();
    ASSERT_EQ(files.size(), 1u);
    // The file is named after the address as it was passed in, not after the path that was
    // requested.
    EXPECT_EQ(files[0], LoadImage::LocalFile(Url("/..")));
}

}  // namespace
}  // namespace Quimbel

/*
 * Checks the software resampler by drawing small source images onto quads and comparing the
 * resulting pixels with values worked out by hand. Most tests go through `Drawn`, which asks
 * `Covered` for the quad's box of screen pixels, makes a target of that size and lets `Resample`
 * fill it through a `Mapping` that starts at the box's corner. Target coordinates therefore count
 * from that corner, not from the screen's origin. Pixels are 32-bit values with alpha in the top
 * byte, and colour is not multiplied by alpha.
 */
#include "platform/desktop/draw/resample.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace Quimbel::Sdl {
namespace {

// An image of its own pixels, with rows padded as a texture's may be.
struct Image {
    Image(int width, int height, std::uint32_t fill = 0)
        : Width(width),
          Height(height),
          Pitch(width + 3),
          Data(static_cast<std::size_t>(Pitch) * height, fill) {}
    // Members are initialised in the order declared here, so `Pitch` must stay ahead of `Data`,
    // whose size is computed from it. Pitch counts pixels, not bytes.
    int Width, Height, Pitch;
    std::vector<std::uint32_t> Data;
    std::uint32_t& At(int x, int y) { return Data[static_cast<std::size_t>(y) * Pitch + x]; }
    // Both views point into `Data`, so the image must outlive them.
    Pixels Rows() { return {Data.data(), Width, Height, Pitch}; }
    ConstPixels Source() { return {Data.data(), Width, Height, Pitch}; }
};

// The same seed gives the same pixels on every run, so a failure can be repeated.
Image Random(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.At(x, y) = static_cast<std::uint32_t>(random());
    return image;
}

// A picture drawn onto `quad`, into a target of the pixels it covers.
Image Drawn(Image& source, const Quad& quad, Box* box = nullptr, std::uint32_t tint = 0xffffffff) {
    const Box covered = Covered(quad);
    if (box) *box = covered;
    // The fill is a marker: a pixel that `Resample` leaves unwritten keeps it and fails the
    // comparison, even where the expected result is fully transparent.
    Image target(covered.Size().x, covered.Size().y, 0xdeadbeef);
    Resample(source.Source(), target.Rows(), Mapping::Of({source.Width, source.Height}, quad, covered.From),
             tint);
    return target;
}

TEST(Resample, AtItsOwnSizeACopyIsExactAndAFlipMirrorsIt) {
    Image source = Random(7, 5, 1);
    for (const bool flip : {false, true}) {
        Box box;
        // The quad spans 20.5 - 3.5 = 17 to 24 across and 10.5 - 2.5 = 8 to 13 down, so its edges
        // lie on whole pixels and nothing needs mixing.
        Image target = Drawn(source, {.Center = {20.5f, 10.5f}, .Size = {7, 5}, .FlipX = flip}, &box);
        EXPECT_EQ(box.From, glm::ivec2(17, 8));
        ASSERT_EQ(box.Size(), glm::ivec2(7, 5));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(target.At(x, y), source.At(flip ? 6 - x : x, y))
                    << x << "," << y << " flip " << flip;
    }
}

TEST(Resample, StretchedTheEdgesHoldAndBetweenThemPixelsMix) {
    Image source(2, 1);
    source.At(0, 0) = 0xffff0000;
    source.At(1, 0) = 0x000000ff;
    // Target centre x + 0.5 maps to (x + 0.5) / 2 in the source, giving 0.25, 0.75, 1.25 and 1.75,
    // while the source centres are 0.5 and 1.5. The second pixel thus takes three quarters of the
    // left one and a quarter of the right: 255 * 0.75 rounds to 0xbf and 255 * 0.25 to 0x40. Alpha
    // mixes like any other channel.
    Image target = Drawn(source, {.Center = {2, 0.5f}, .Size = {4, 1}});
    ASSERT_EQ(target.Width, 4);
    // The centres fall at a quarter and three quarters between the two source pixels; the outer two
    // lie beyond their centres and take them whole.
    const std::uint32_t expected[] = {0xffff0000, 0xbfbf0040, 0x404000bf, 0x000000ff};
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, 0), expected[x]) << std::hex << target.At(x, 0);

    Image tall(1, 2);
    tall.At(0, 0) = 0xff000000;
    tall.At(0, 1) = 0xffffffff;
    Image down = Drawn(tall, {.Center = {0.5f, 2}, .Size = {1, 4}});
    ASSERT_EQ(down.Height, 4);
    EXPECT_EQ(down.At(0, 0), 0xff000000u);
    EXPECT_EQ(down.At(0, 1), 0xff404040u);
    EXPECT_EQ(down.At(0, 3), 0xffffffffu);
}

TEST(Resample, ShrunkEveryTargetPixelComesFromItsPartOfTheSource) {
    // Four columns of two pixels each shrunk to four pixels: each takes the mean of its pair.
    Image source(8, 1);
    const std::uint32_t pairs[4][2] = {{0xff000000, 0xff000000},
                                       {0xff0000ff, 0xff0000ff},
                                       {0xff00ff00, 0xff00ff00},
                                       {0xffff0000, 0xffff0000}};
    // Both pixels of a pair are equal, so their mean is the pair's own colour, and any weight
    // taken from a neighbouring pair would show.
    for (int x = 0; x < 8; ++x) source.At(x, 0) = pairs[x / 2][x % 2];
    Image target = Drawn(source, {.Center = {2, 0.5f}, .Size = {4, 1}});
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target.At(x, 0), pairs[x][0]) << x;
}

TEST(Resample, TurnedAQuarterEachPixelLandsWhereTheTurnTakesIt) {
    Image source = Random(3, 2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) source.At(x, y) |= 0xff000000;
    Box box;
    // Turned about its centre, the quad covers the screen's pixels 9..10 across and 9..11 down.
    Image target = Drawn(source, {.Center = {10, 10.5f}, .Size = {3, 2}, .Angle = 90}, &box);
    for (int y = 0; y < target.Height; ++y) {
        for (int x = 0; x < target.Width; ++x) {
            // The box may be larger than the turned quad, so positions go back to screen
            // coordinates before the two cases are told apart. Screen pixel (10, 9) shows source
            // (0, 0), and (9, 11) shows source (2, 1).
            const int screenX = box.From.x + x, screenY = box.From.y + y;
            if (screenX >= 9 && screenX <= 10 && screenY >= 9 && screenY <= 11) {
                // Clockwise on a screen whose y runs down: the left column becomes the top row.
                EXPECT_EQ(target.At(x, y), source.At(screenY - 9, 10 - screenX)) << screenX << "," << screenY;
            } else {
                EXPECT_EQ(target.At(x, y) >> 24, 0u) << "outside, at " << screenX << "," << screenY;
            }
        }
    }
}

TEST(Resample, ATurnBlendsAtTheEdgeAndKeepsTheMiddle) {
    Image source(20, 20, 0xff2080c0);
    Image target = Drawn(source, {.Center = {30, 30}, .Size = {20, 20}, .Angle = 45});
    // Half the diagonal is about 14.14, so the quad reaches from 15.86 to 44.14. Rounded outward
    // that is 15 to 45, which puts target pixel 15 at the screen's 30, the centre.
    ASSERT_EQ(target.Width, 30);
    EXPECT_EQ(target.At(15, 15), 0xff2080c0u) << "the middle";
    EXPECT_EQ(target.At(0, 0), 0u) << "a corner the turn leaves empty";
    int soft = 0;
    for (int x = 0; x < 15; ++x) {
        const std::uint32_t alpha = target.At(x, 15) >> 24;
        if (alpha > 0 && alpha < 0xff) ++soft;
        if (alpha > 0) {
            // The edge fades through alpha alone; the colour keeps its full value and is not
            // darkened towards the empty outside.
            EXPECT_EQ(target.At(x, 15) & 0xffffff, 0x2080c0u) << x;
        }
    }
    EXPECT_GE(soft, 1) << "a softened edge along the middle row";
    // A hard cut would leave no partly transparent pixel here, and a wide blur more than two.
    EXPECT_LE(soft, 2);
}

// Each result is pixel * tint / 255, rounded: 0x80 * 0x80 / 255 gives 0x40, and 0xc0 * 0x80 / 255
// gives 0x60.
TEST(Resample, ATintMultipliesEachChannel) {
    const struct {
        std::uint32_t Pixel, Tint, Expected;
    } cases[] = {
        {0xff804020, 0x80ffffff, 0x80804020},  // faded: the colour is kept
        {0xff804020, 0xff808080, 0xff402010},  // darkened
        {0xc0ffffff, 0x80ff0000, 0x60ff0000},  // both
        {0x00000000, 0x00ffffff, 0x00000000},
    };
    for (const auto& c : cases) {
        Image source(2, 2, c.Pixel);
        EXPECT_EQ(Drawn(source, {.Center = {1, 1}, .Size = {2, 2}}, nullptr, c.Tint).At(1, 1), c.Expected)
            << std::hex << c.Pixel << " by " << c.Tint;
        // The same tint on a stretched and turned quad. The source has one colour, so mixing
        // cannot alter it, and the pixel read lies well inside the quad, away from its soft edge.
        EXPECT_EQ(Drawn(source, {.Center = {1, 1}, .Size = {4, 4}, .Angle = 30}, nullptr, c.Tint).At(2, 2),
                  c.Expected)
            << std::hex << c.Pixel << " turned, by " << c.Tint;
    }
}

TEST(Resample, AQuadCoversThePixelsWhoseCentresItHolds) {
    const struct {
        Quad Where;
        // `To` is exclusive: 8 to 12 is four pixels. A quarter turn swaps width and height, and
        // 720 degrees counts as no turn.
        Box Expected;
    } cases[] = {
        {{.Center = {10, 10}, .Size = {4, 2}}, {{8, 9}, {12, 11}}},
        {{.Center = {10, 10}, .Size = {5, 3}}, {{8, 9}, {13, 12}}},  // half pixels round as lround does
        {{.Center = {10.2f, 10}, .Size = {4, 4}, .Angle = 720}, {{8, 8}, {12, 12}}},
        {{.Center = {10, 10}, .Size = {4, 2}, .Angle = 90}, {{9, 8}, {11, 12}}},
        {{.Center = {10, 10}, .Size = {0, 3}}, {}},
    };
    for (const auto& c : cases) {
        const Box box = Covered(c.Where);
        // The corners are compared only for boxes that hold something; an empty one need only say
        // that it is empty.
        EXPECT_EQ(box.Empty(), c.Expected.Empty());
        if (!c.Expected.Empty()) {
            EXPECT_EQ(box.From, c.Expected.From) << c.Where.Size.x << "x" << c.Where.Size.y;
            EXPECT_EQ(box.To, c.Expected.To) << c.Where.Size.x << "x" << c.Where.Size.y;
        }
    }
    // Only what shows is worked out: a part of the box maps as the whole would.
    Image source = Random(6, 6, 3);
    const Quad quad{.Center = {3, 3}, .Size = {12, 12}};
    Image whole = Drawn(source, quad);
    Image part(4, 3);
    // The quad runs from -3 to 9, so the whole image starts at (-3, -3). A part starting at (5, 6)
    // therefore begins at (8, 9) within it.
    Resample(source.Source(), part.Rows(), Mapping::Of({6, 6}, quad, {5, 6}));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(part.At(x, y), whole.At(x + 8, y + 9)) << x << "," << y;
}

}  // namespace
}  // namespace Quimbel::Sdl

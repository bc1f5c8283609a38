/*
 * Draws small scenes with SdlGraphics, saves them as PNG files and compares single pixels with
 * colours worked out from the geometry. The fixture puts a temporary content folder in place and
 * gathers log lines above Info, and tests create their device after that. A scene is cleared,
 * drawn and saved, and the resulting Shot must be checked before its pixels are read. Devices made
 * with a second argument of true build textures on threads of their own: a request with
 * Making::Soon answers none at first, and asking again is what collects the result. The Surfaces
 * tests need no device and work on SDL surfaces directly.
 */
#include "platform/desktop/draw/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <span>
#include <thread>
#include <vector>

#include "platform/desktop/content_folder.h"
#include "platform/desktop/draw/maker.h"
#include "platform/desktop/draw/surfaces.h"
#include "platform/engine/base/log.h"
#include "tests/support/loopback_server.h"

namespace Quimbel {
namespace {

struct Rgb {
    int R, G, B;
};

// Compares channel by channel, so a colour passes when no channel is off by more than the
// tolerance. The room is for rounding, smoothing and blending.
bool Near(Rgb a, Rgb b, int tolerance = 16) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance;
}

std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "rgb(" << c.R << "," << c.G << "," << c.B << ")";
}

// A saved picture, read back the way anyone else would read it.
class Shot {
public:
    explicit Shot(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        // Converting to one known format lets At() take the channels out with fixed shifts,
        // whatever format the file was loaded in. When loading fails the surface stays null, and
        // the object then tests as false.
        if (loaded) _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    // Copying is forbidden because each Shot frees its surface; two owners would free it twice.
    ~Shot() { SDL_FreeSurface(_surface); }
    Shot(const Shot&) = delete;
    Shot& operator=(const Shot&) = delete;
    explicit operator bool() const { return _surface != nullptr; }
    glm::ivec2 Size() const { return {_surface->w, _surface->h}; }
    Rgb At(int x, int y) const {
        // The pitch is in bytes and may be more than the width needs, so it is divided by 4 to
        // step in pixels. The position must lie inside the picture and the surface must exist, as
        // neither is checked here.
        const Uint32 p = static_cast<const Uint32*>(_surface->pixels)[y * _surface->pitch / 4 + x];
        return {static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff),
                static_cast<int>(p & 0xff)};
    }
    // Whether some pixel of the rectangle is near `color`.
    bool Has(glm::ivec2 from, glm::ivec2 to, Rgb color, int tolerance = 40) const {
        // The lower right corner is not included, so a rectangle whose `to` is the picture's size
        // covers it exactly.
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                if (Near(At(x, y), color, tolerance)) return true;
        return false;
    }

private:
    SDL_Surface* _surface = nullptr;
};

// A pixel that a picture should show, and what it is.
struct ShotPoint {
    glm::ivec2 At;
    Rgb Expected;
    const char* What;
};

// Uses EXPECT rather than ASSERT, so that one wrong point does not hide the others. Points must
// lie inside the shot.
void ExpectPoints(const Shot& shot, std::span<const ShotPoint> points, int tolerance) {
    for (const auto& point : points)
        EXPECT_TRUE(Near(shot.At(point.At.x, point.At.y), point.Expected, tolerance))
            << point.What << " is " << shot.At(point.At.x, point.At.y);
}

// A gradient from green at the top to blue at the bottom. The gold stroke is 4 wide and centred on
// the rectangle's edge at 2, so it fills the outermost 4 pixels.
constexpr const char* Panel =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='60' viewBox='0 0 100 60'>"
    "<defs><linearGradient id='g' x1='0%' y1='0%' x2='0%' y2='100%'>"
    "<stop offset='0%' stop-color='#00ff00'/><stop offset='100%' "
    "stop-color='#0000ff'/></linearGradient></defs>"
    "<rect x='2' y='2' width='96' height='56' fill='url(#g)' stroke='#ffd700' stroke-width='4'/></svg>";

// Yellow on its left half, magenta on its right, so that a turn shows.
constexpr const char* Flag =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20' viewBox='0 0 40 20'>"
    "<rect x='0' y='0' width='20' height='20' fill='#ffff00'/>"
    "<rect x='20' y='0' width='20' height='20' fill='#ff00ff'/></svg>";

class DesktopGraphics : public testing::Test {
protected:
    void SetUp() override {
        _folder = std::filesystem::temp_directory_path() / ("lumora-graphics-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder / "pictures");
        std::ofstream(_folder / "pictures" / "flag.svg") << Flag;
        // The link must be made while ContentFolder() still gives the real folder, because the
        // next line replaces it. Text needs the real fonts, while pictures come from the temporary
        // folder. Removing the folder later removes the link and not the fonts behind it.
        std::filesystem::create_directory_symlink(ContentFolder() / "fonts", _folder / "fonts");
        SetContentFolder(_folder);
        _sink = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level != Log::Level::Info) Logged.emplace_back(line);
        });
    }
    void TearDown() override {
        Log::SetSink(_sink);
        SetContentFolder({});
        std::filesystem::remove_all(_folder);
    }
    std::filesystem::path File(const std::string& name) const { return _folder / name; }
    // What the device last drew, saved as `name` and read back.
    Shot Saved(SdlGraphics& graphics, const std::string& name) const {
        // A failed save is reported here, but the Shot is still returned; it then tests as false,
        // which is why callers assert it.
        EXPECT_TRUE(graphics.SavePng(File(name))) << name;
        return Shot(File(name));
    }

    std::vector<std::string> Logged;

private:
    std::filesystem::path _folder;
    Log::Sink _sink;
};

// Top, bottom and outline have strongly different colours, so a test can tell them apart by
// looking for a colour in a region.
const TextStyle Title{.Face = FontFace::Display,
                      .Size = 40,
                      .Fill = Color::Hex(0xffff00),
                      .FillBottom = Color::Hex(0xff0000),
                      .Outline = Color::Hex(0x0000ff),
                      .OutlineWidth = 3};

TEST_F(DesktopGraphics, DrawsQuadsPicturesAndTextIntoMemory) {
    SdlGraphics graphics({320, 180});
    EXPECT_EQ(graphics.OutputSize(), glm::ivec2(320, 180));
    const Color white{1, 1, 1, 1};
    graphics.Clear(Color::Hex(0x102040));
    // A quad is given by its centre, so this one covers 10 to 70 on both axes; the point at x 72
    // must still show the background.
    graphics.Fill({.Center = {40, 40}, .Size = {60, 60}}, Color::Hex(0xff0000));

    const TextureRef panel = graphics.Svg(Panel, {100, 60}, Making::Now);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Size, glm::ivec2(100, 60));
    // The same document at another size is a texture of its own, stretched to that shape and not
    // fitted inside it.
    EXPECT_EQ(graphics.Svg(Panel, {200, 60}, Making::Now)->Size, glm::ivec2(200, 60))
        << "a drawing asked at another shape";
    // Covers x 110 to 210 and y 15 to 75. The point at x 111 is therefore in the border, and y 21
    // is about 8% down the gradient, which gives green 235 and blue 20.
    graphics.Draw(*panel, {.Center = {160, 45}, .Size = {100, 60}}, white);

    const TextureRef flag = graphics.Picture("flag", {40, 20}, Making::Now);
    ASSERT_TRUE(flag);
    // Turned by 90 degrees, the 40 by 20 flag covers x 260 to 280 and y 25 to 65. The point at x
    // 254 would be inside it if it were not turned.
    graphics.Draw(*flag, {.Center = {270, 45}, .Size = {40, 20}, .Angle = 90}, white);

    const TextureRef title = graphics.Text("Big Win!", Title, 1, 0, Making::Now);
    ASSERT_TRUE(title);
    // Layout relies on this: the measured size has to be exactly the size of the texture that is
    // drawn.
    EXPECT_EQ(glm::vec2(title->Size), graphics.MeasureText("Big Win!", Title, 1, 0));
    graphics.Draw(*title, {.Center = {160, 130}, .Size = title->Size}, white);
    graphics.Present();

    const Shot shot = Saved(graphics, "shot.png");
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot.Size(), glm::ivec2(320, 180));
    const ShotPoint points[] = {
        {{5, 5}, {0x10, 0x20, 0x40}, "the cleared background"},
        {{40, 40}, {255, 0, 0}, "inside the filled quad"},
        {{72, 40}, {0x10, 0x20, 0x40}, "just right of the filled quad"},
        {{160, 21}, {0, 235, 20}, "the top of the panel's gradient"},
        {{160, 66}, {0, 20, 235}, "the bottom of the panel's gradient"},
        {{111, 45}, {255, 0xd7, 0}, "the panel's gold border"},
        {{270, 36}, {255, 255, 0}, "the flag's left half, turned to the top"},
        {{270, 54}, {255, 0, 255}, "the flag's right half, turned to the bottom"},
        {{254, 45}, {0x10, 0x20, 0x40}, "beside the turned flag"},
    };
    ExpectPoints(shot, points, 24);

    // The text's box is split at its centre line, y 130, so that the upper and lower halves of the
    // letters can be searched separately. Exact points would depend on the shapes of the letters.
    const glm::ivec2 half = title->Size / 2, top = glm::ivec2(160, 130) - half,
                     bottom = glm::ivec2(160, 130) + half;
    EXPECT_TRUE(shot.Has(top, bottom, {0, 0, 255})) << "the outline";
    EXPECT_TRUE(shot.Has(top, {bottom.x, 130}, {255, 240, 0})) << "yellow at the top of the letters";
    EXPECT_TRUE(shot.Has({top.x, 130}, bottom, {255, 30, 0})) << "red at the bottom of the letters";
    EXPECT_FALSE(shot.Has({top.x, 130}, bottom, {255, 255, 0}, 20)) << "no yellow at the bottom";
    EXPECT_TRUE(Logged.empty());
}

// An opaque picture is copied rather than blended where that shows the same: upright and at full
// strength. Faded or turned, it is blended as any other.
TEST_F(DesktopGraphics, AnOpaquePictureShowsAsIfBlended) {
    SdlGraphics graphics({160, 60});
    const TextureRef flag = graphics.Picture("flag", {40, 20}, Making::Now);
    ASSERT_TRUE(flag);
    graphics.Clear(Color::Hex(0x0000ff));
    graphics.Draw(*flag, {.Center = {20, 30}, .Size = {40, 20}}, {1, 1, 1, 1});
    // Covers x 50 to 90. Yellow at half strength over blue gives 128 in each channel, where a
    // plain copy would leave pure yellow.
    graphics.Draw(*flag, {.Center = {70, 30}, .Size = {40, 20}}, {1, 1, 1, 0.5f});
    // The turned flag needs a box of about 42 by 42 pixels. The point (113, 16) lies in that box
    // but outside the flag, so copying the box whole would cover the blue there.
    graphics.Draw(*flag, {.Center = {130, 30}, .Size = {40, 20}, .Angle = 45}, {1, 1, 1, 1});
    graphics.Present();
    const Shot shot = Saved(graphics, "opaque.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot.At(10, 30), {255, 255, 0}, 4)) << shot.At(10, 30);
    EXPECT_TRUE(Near(shot.At(60, 30), {128, 128, 128}, 8)) << "faded over blue: " << shot.At(60, 30);
    EXPECT_TRUE(Near(shot.At(113, 16), {0, 0, 255}, 4)) << "the corner a turn leaves: " << shot.At(113, 16);
}

TEST(Surfaces, AreOpaqueWhenNoPixelShowsThrough) {
    // An alpha of 0xf8 still counts as opaque and 0xf0 does not, so the limit lies between them
    // and nearly full pixels are let through.
    const struct {
        Uint32 Pixel;
        bool Opaque;
    } cases[] = {{0xff102030, true}, {0xf8102030, true}, {0xf0102030, false}, {0x00000000, false}};
    for (const auto& c : cases) {
        const Sdl::Surface surface = Sdl::NewSurface({3, 2});
        SDL_FillRect(surface.get(), nullptr, 0xff405060);
        // One row down and two columns in is the last pixel of a 3 by 2 surface. The others are
        // opaque, so a check that stops early would answer wrongly for the lower two cases.
        static_cast<Uint32*>(surface->pixels)[surface->pitch / 4 + 2] = c.Pixel;  // the last pixel
        EXPECT_EQ(Sdl::IsOpaque(*surface), c.Opaque) << std::hex << c.Pixel;
    }
    const Sdl::Surface plain(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(Sdl::IsOpaque(*plain)) << "a surface without alpha";
}

// A square picture of `side` pixels with `ink` where `inked(x, y)`, clear elsewhere.
Sdl::Surface Inked(int side, const std::function<bool(int, int)>& inked) {
    // Pixels that are not inked are left as the new surface has them, so this counts on a new
    // surface being clear. The ink has an alpha of 0x40, which makes sure that faint pixels count
    // as showing.
    Sdl::Surface surface = Sdl::NewSurface({side, side});
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (inked(x, y)) static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = 0x40ff0000;
    return surface;
}

TEST(Surfaces, AreDrawnPartByPartWhereALargePictureIsMostlyClear) {
    const auto ring = [](int side, int width) {
        // Captures by value, since the returned function is used after the call that made it has
        // ended.
        return [=](int x, int y) { return x < width || y < width || x >= side - width || y >= side - width; };
    };
    // A frame about a clear middle, with a stray pixel in it: the parts hold every pixel that shows.
    const Sdl::Surface frame =
        Inked(512, [&](int x, int y) { return ring(512, 40)(x, y) || (x == 300 && y == 200); });
    const std::vector<SDL_Rect> parts = Sdl::InkedParts(*frame);
    ASSERT_FALSE(parts.empty());
    EXPECT_LE(parts.size(), Sdl::MostInkedParts);
    const auto within = [&](int x, int y) {
        return std::any_of(parts.begin(), parts.end(), [&](const SDL_Rect& r) {
            return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        });
    };
    // The ring itself has 512 x 512 - 432 x 432 = 75520 pixels. The parts may take in some clear
    // ones, but must stay under half of the picture, 131072, or drawing by parts would gain
    // little.
    long long area = 0;
    for (const SDL_Rect& r : parts) area += static_cast<long long>(r.w) * r.h;
    EXPECT_LT(area, 512 * 512 / 2);
    // Looks at the whole surface, because a pixel outside the parts would vanish from the screen
    // without any error.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            if (static_cast<const Uint32*>(frame->pixels)[y * frame->pitch / 4 + x] != 0 && !within(x, y))
                FAIL() << "the pixel at " << x << "," << y << " shows and is in no part";
    EXPECT_FALSE(within(256, 400)) << "the clear middle";

    // An empty list means that the picture is not to be split. It is also the answer for a picture
    // with no ink, so a caller cannot take it as a sign of clearness. The ring of width 160 is
    // inked over about 86%, and the chequered one has 128 squares that touch only at their
    // corners.
    const struct {
        Sdl::Surface Picture;
        const char* Why;
    } whole[] = {
        {Inked(100, ring(100, 10)), "small"},
        {Inked(512, [](int, int) { return true; }), "inked all over"},
        {Inked(512, ring(512, 160)), "inked over most of it"},
        {Inked(512, [](int x, int y) { return (x / 32 + y / 32) % 2 == 0; }), "in too many parts"},
        {Inked(512, [](int, int) { return false; }), "clear all over"},
    };
    for (const auto& c : whole) EXPECT_TRUE(Sdl::InkedParts(*c.Picture).empty()) << c.Why;
}

// A frame is blended where it shows, and the screen is cleared unless an opaque picture covers it.
TEST_F(DesktopGraphics, AFrameShowsWhatIsBehindItAndTheClearWaitsForABackdrop) {
    // The stroke of 20 is centred on the edge at 10, so it fills the outer 20 pixels of the
    // drawing. Centred on a 320 screen, the frame's sides lie from 10 to 30 and from 290 to 310,
    // which leaves a rim of backdrop outside.
    constexpr const char* Frame =
        "<svg xmlns='http://www.w3.org/2000/svg' width='300' height='300' viewBox='0 0 300 300'>"
        "<rect x='10' y='10' width='280' height='280' fill='none' stroke='#ffd700' stroke-width='20'/></svg>";
    constexpr const char* Backdrop =
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
        "<rect width='10' height='10' fill='#00ff00'/></svg>";
    SdlGraphics graphics({320, 320});
    const TextureRef frame = graphics.Svg(Frame, {300, 300}, Making::Now);
    const TextureRef backdrop = graphics.Svg(Backdrop, {320, 320}, Making::Now);
    const TextureRef half = graphics.Svg(Backdrop, {160, 320}, Making::Now);
    ASSERT_TRUE(frame && backdrop && half);
    const Color white{1, 1, 1, 1};
    // The scenes share one device and start from red, so what an earlier scene left behind can
    // show up in a later one if the clear is lost.
    const auto shoot = [&](const std::string& name, const std::function<void()>& draw) {
        graphics.Clear(Color::Hex(0xff0000));
        draw();
        graphics.Present();
        return Saved(graphics, name);
    };
    const Shot framed = shoot("framed.png", [&] {
        graphics.Draw(*backdrop, {.Center = {160, 160}, .Size = {320, 320}}, white);
        graphics.Draw(*frame, {.Center = {160, 160}, .Size = {300, 300}}, white);
    });
    // The half covers x 0 to 160. At (240, 40) the scene before was green, so finding red there
    // proves that the clear took place.
    const Shot halved = shoot("halved.png", [&] {
        graphics.Draw(*half, {.Center = {80, 160}, .Size = {160, 320}}, white);
    });
    // Covers the whole screen but lets half of the red through, giving (128, 128, 0). Skipping the
    // clear for it would mix the green with the former picture instead.
    const Shot faded = shoot("faded.png", [&] {
        graphics.Draw(*backdrop, {.Center = {160, 160}, .Size = {320, 320}}, {1, 1, 1, 0.5f});
    });
    ASSERT_TRUE(framed && halved && faded);
    const ShotPoint framedPoints[] = {
        {{160, 160}, {0, 255, 0}, "the backdrop through the frame's middle"},
        {{20, 160}, {255, 0xd7, 0}, "the frame's left side"},
        {{290, 160}, {255, 0xd7, 0}, "the frame's right side"},
        {{160, 290}, {255, 0xd7, 0}, "the frame's foot"},
        {{2, 2}, {0, 255, 0}, "the backdrop beyond the frame"},
    };
    ExpectPoints(framed, framedPoints, 8);
    EXPECT_TRUE(Near(halved.At(40, 40), {0, 255, 0}, 4)) << halved.At(40, 40);
    EXPECT_TRUE(Near(halved.At(240, 40), {255, 0, 0}, 4))
        << "cleared beside half a backdrop: " << halved.At(240, 40);
    EXPECT_TRUE(Near(faded.At(160, 160), {128, 128, 0}, 8))
        << "a faded backdrop over the clear: " << faded.At(160, 160);
}

TEST_F(DesktopGraphics, ClipLimitsDrawingAndAnEmptyClipDrawsNothing) {
    SdlGraphics graphics({100, 100});
    graphics.Clear(Color::Hex(0x000000));
    const Quad everything{.Center = {50, 50}, .Size = {100, 100}};
    // The four numbers are left, top, right and bottom, not a position and a size.
    graphics.Clip(glm::vec4(10, 10, 40, 40));
    graphics.Fill(everything, Color::Hex(0xffffff));
    // Left and right are both 60, so this clip has no width and must hide the fill. Were it taken
    // for no clip, or for a size of 60 by 90, the point (70, 70) would turn red.
    graphics.Clip(glm::vec4(60, 60, 60, 90));
    graphics.Fill(everything, Color::Hex(0xff0000));
    graphics.Clip(std::nullopt);
    graphics.Fill({.Center = {80, 20}, .Size = {10, 10}}, Color::Hex(0x00ff00));
    // A square of 20 turned by 45 degrees reaches about 14 pixels from its centre along each axis.
    // The point 9 below the centre is inside; the one 9 across and 9 down is outside, since 9 + 9
    // is more than 14.
    graphics.Fill({.Center = {80, 80}, .Size = {20, 20}, .Angle = 45}, Color::Hex(0xffffff, 0.5f));
    // Nothing was presented here, so saving has to include drawing that has not reached the screen
    // yet.
    const Shot shot = Saved(graphics, "clip.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot.At(20, 20), {255, 255, 255})) << shot.At(20, 20);
    EXPECT_TRUE(Near(shot.At(5, 5), {0, 0, 0}));
    EXPECT_TRUE(Near(shot.At(70, 70), {0, 0, 0})) << shot.At(70, 70);
    EXPECT_TRUE(Near(shot.At(80, 20), {0, 255, 0}));
    EXPECT_TRUE(Near(shot.At(80, 89), {128, 128, 128})) << "a translucent diamond: " << shot.At(80, 89);
    EXPECT_TRUE(Near(shot.At(89, 89), {0, 0, 0})) << "outside the diamond's corner: " << shot.At(89, 89);
}

// Stretched, flipped and filled, partly off the screen and under a clip, each keeps to its own pixels.
TEST_F(DesktopGraphics, StretchedFlippedAndFilledKeepToTheirPixelsAndTheClip) {
    SdlGraphics graphics({100, 60});
    const TextureRef flag = graphics.Picture("flag", {40, 20}, Making::Now);
    ASSERT_TRUE(flag);
    graphics.Clear(Color::Hex(0x0000ff));
    graphics.Clip(glm::vec4(0, 0, 60, 60));
    // The two halves meet at x 30 and the picture spans y 10 to 50. Without the clip at x 60 the
    // point at x 65 would be magenta, and cutting at the screen's edge must not shift the halves.
    graphics.Draw(*flag, {.Center = {30, 30}, .Size = {80, 40}}, {1, 1, 1, 1});  // from x -10 to 70
    graphics.Clip(std::nullopt);
    // Covers x 60 to 100 with the halves changed over, so magenta comes first.
    graphics.Draw(*flag, {.Center = {80, 50}, .Size = {40, 20}, .FlipX = true}, {1, 1, 1, 1});
    graphics.Fill({.Center = {80, 15}, .Size = {20, 10}}, Color::Hex(0xffffff, 0.5f));
    const Shot shot = Saved(graphics, "stretched.png");
    ASSERT_TRUE(shot);
    const ShotPoint points[] = {
        {{0, 30}, {255, 255, 0}, "the stretched flag's left half, cut by the screen's edge"},
        {{50, 30}, {255, 0, 255}, "its right half"},
        {{30, 8}, {0, 0, 255}, "above it"},
        {{65, 30}, {0, 0, 255}, "beyond the clip"},
        {{65, 50}, {255, 0, 255}, "the flipped flag's left, once its right"},
        {{95, 50}, {255, 255, 0}, "the flipped flag's right"},
        {{80, 15}, {128, 128, 255}, "the translucent fill"},
        {{92, 15}, {0, 0, 255}, "beside the fill"},
    };
    ExpectPoints(shot, points, 8);

    // Taller than the device works at once: band after band, each where it belongs.
    SdlGraphics tall({100, 300});
    const TextureRef flag2 = tall.Picture("flag", {40, 20}, Making::Now);
    ASSERT_TRUE(flag2);
    tall.Clear(Color::Hex(0x0000ff));
    // Spans x 10 to 90 and y 10 to 280. Flipped, it has magenta at x 30 and yellow at x 70; at
    // half strength over blue these become (128, 0, 255) and (128, 128, 128).
    tall.Draw(*flag2, {.Center = {50, 145}, .Size = {80, 270}, .FlipX = true}, {1, 1, 1, 0.5f});
    tall.Fill({.Center = {50, 295}, .Size = {100, 10}}, Color::Hex(0xff0000, 0.5f));
    const Shot high = Saved(tall, "tall.png");
    ASSERT_TRUE(high);
    // The heights are spread over the picture, so that a band drawn twice, left out or misplaced
    // shows as a wrong colour. Blending a row twice, for instance, would bring it nearer to the
    // flag's own colour.
    for (const int y : {12, 70, 140, 200, 270}) {
        EXPECT_TRUE(Near(high.At(30, y), {128, 0, 255}, 8)) << y << ": " << high.At(30, y);
        EXPECT_TRUE(Near(high.At(70, y), {128, 128, 128}, 8)) << y << ": " << high.At(70, y);
    }
    EXPECT_TRUE(Near(high.At(50, 5), {0, 0, 255}, 4)) << "above the picture";
    EXPECT_TRUE(Near(high.At(50, 285), {0, 0, 255}, 4)) << "below it";
    EXPECT_TRUE(Near(high.At(50, 295), {128, 0, 128}, 8)) << "the fill at the foot: " << high.At(50, 295);
}

TEST_F(DesktopGraphics, ScalesPngPicturesOnceAndKeepsThem) {
    {
        // Red on the left and white on the right, written as a file before the device asks for it.
        SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        const SDL_Rect left{0, 0, 4, 8}, right{4, 0, 4, 8};
        SDL_FillRect(dot, &left, 0xffff0000);
        SDL_FillRect(dot, &right, 0xffffffff);
        ASSERT_EQ(IMG_SavePNG(dot, File("pictures/dot.png").c_str()), 0);
        SDL_FreeSurface(dot);
    }
    SdlGraphics graphics({64, 32});
    const TextureRef dot = graphics.Picture("dot", {32, 32}, Making::Now);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->Size, glm::ivec2(32, 32));
    // The same name and size give the very same texture, while another size gives a separate one,
    // so size is part of what a picture is kept under.
    EXPECT_EQ(graphics.Picture("dot", {32, 32}, Making::Now), dot);
    EXPECT_NE(graphics.Picture("dot", {16, 16}, Making::Now), dot);

    graphics.Clear(Color::Hex(0x000000));
    graphics.Draw(*dot, {.Center = {16, 16}, .Size = {32, 32}}, {1, 1, 1, 1});
    const Shot shot = Saved(graphics, "dot-shot.png");
    ASSERT_TRUE(shot);
    // The seam of the enlarged picture is at x 16. Both points are well away from it, where
    // smoothing cannot mix the colours.
    EXPECT_TRUE(Near(shot.At(6, 16), {255, 0, 0}));
    EXPECT_TRUE(Near(shot.At(26, 16), {255, 255, 255}));

    EXPECT_FALSE(graphics.Picture("nothing", {10, 10}, Making::Now));
    // Another size of the same missing name must not log again, so the report goes by name rather
    // than by name and size.
    EXPECT_FALSE(graphics.Picture("nothing", {20, 20}, Making::Now));
    EXPECT_EQ(Logged.size(), 1u) << "a missing picture is reported once";
}

TEST_F(DesktopGraphics, DecodesPicturesAndRefusesOtherBytes) {
    SdlGraphics graphics({16, 16});
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    EXPECT_FALSE(graphics.Decode(garbage, Making::Now));
    // No bytes at all are refused in the same way as bad bytes: the answer is none.
    EXPECT_FALSE(graphics.Decode({}, Making::Now));

    graphics.Clear(Color::Hex(0x336699));
    // The device's own PNG serves as valid input, which also shows that what it saves can be read
    // by its decoder.
    ASSERT_TRUE(graphics.SavePng(File("small.png")));
    std::ifstream file(File("small.png"), std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), {}};
    const TextureRef decoded = graphics.Decode(png, Making::Now);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size, glm::ivec2(16, 16));
    // Decoding to a given size refuses bad bytes too, and does not hand back an empty texture of
    // that size.
    EXPECT_FALSE(graphics.Decode(garbage, {8, 8}, Making::Now));
}

// A downloaded picture is made at the size it is shown: a drawing rasterised there, a raster
// picture scaled to it with each of its pixels counted.
TEST_F(DesktopGraphics, MakesDownloadedPicturesAtTheSizeShown) {
    SdlGraphics graphics({40, 20});
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200">)"
        R"(<rect width="200" height="200" fill="#ff0000"/><rect x="200" width="200" height="200" fill="#0000ff"/></svg>)";
    SDL_Surface* stripes = SDL_CreateRGBSurfaceWithFormat(0, 400, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    // Only the even columns are filled; a new SDL surface starts zeroed, so the odd ones stay
    // clear. At a tenth of the width, each result pixel stands for ten columns, five of them
    // white, which gives 128 over black. Picking single columns would give black or white.
    for (int x = 0; x < 400; x += 2) {
        const SDL_Rect column{x, 0, 1, 200};
        SDL_FillRect(stripes, &column, 0xffffffff);
    }
    ASSERT_EQ(IMG_SavePNG(stripes, File("stripes.png").c_str()), 0);
    SDL_FreeSurface(stripes);
    std::ifstream file(File("stripes.png"), std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), {}};
    // A view of the string's bytes without a copy, so the string has to outlive the span.
    const std::span drawing(reinterpret_cast<const std::uint8_t*>(svg.data()), svg.size());
    for (const auto& [what, bytes] : {std::pair{"drawing", std::span<const std::uint8_t>(drawing)},
                                      std::pair{"raster", std::span<const std::uint8_t>(png)}}) {
        const TextureRef made = graphics.Decode(bytes, {40, 20}, Making::Now);
        ASSERT_TRUE(made) << what;
        EXPECT_EQ(made->Size, glm::ivec2(40, 20)) << what;
        graphics.Clear(Color::Hex(0x000000));
        graphics.Draw(*made, {.Center = {20, 10}, .Size = {40, 20}}, {1, 1, 1, 1});
        const Shot shot = Saved(graphics, "made.png");
        ASSERT_TRUE(shot);
        if (std::string(what) == "drawing") {
            EXPECT_TRUE(Near(shot.At(5, 10), {255, 0, 0})) << shot.At(5, 10);
            EXPECT_TRUE(Near(shot.At(35, 10), {0, 0, 255})) << shot.At(35, 10);
        } else {
            // Every other column white: an even grey, not a pattern of picked columns.
            for (const int x : {3, 4, 17, 30})
                EXPECT_TRUE(Near(shot.At(x, 10), {128, 128, 128})) << x << ": " << shot.At(x, 10);
        }
    }
}

// A soft drawing is rasterised at the share of the size that its root names and stretched: a glow
// comes out within a few levels of full detail (its peak a little flatter), and detail finer than that
// share is lost.
TEST_F(DesktopGraphics, RasterisesSoftDrawingsSmallerAndStretchesThem) {
    // The detail text goes straight after the root's last attribute, so it must begin with a
    // space, or be empty for full detail.
    const auto drawing = [](const std::string& detail, const std::string& body) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256")" +
               detail + ">" + body + "</svg>";
    };
    const std::string glow =
        R"(<defs><radialGradient id="g" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#ffd24a"/>)"
        R"(<stop offset="1" stop-color="#ff00ff" stop-opacity="0"/></radialGradient></defs>)"
        R"~(<circle cx="128" cy="128" r="128" fill="url(#g)"/>)~";
    // White columns one pixel wide at even positions, the finest detail that 256 pixels can hold.
    std::string stripes;
    for (int x = 0; x < 256; x += 2)
        stripes += "<rect x=\"" + std::to_string(x) + R"(" width="1" height="256" fill="#ffffff"/>)";

    SdlGraphics graphics({512, 256});
    const auto shoot = [&](const std::string& document, const std::string& file) {
        const TextureRef made = graphics.Svg(document, {256, 256}, Making::Now);
        EXPECT_EQ(made->Size, glm::ivec2(256, 256)) << file;
        // Black behind the drawing makes its transparency readable as darkness, so colour and
        // alpha are compared at once.
        graphics.Clear(Color::Hex(0x000000));
        graphics.Draw(*made, {.Center = {128, 128}, .Size = {256, 256}}, {1, 1, 1, 1});
        return Saved(graphics, file);
    };
    const Shot full = shoot(drawing("", glow), "glow.png");
    // At a share of 0.25 the drawing is rasterised at 64 by 64 and then stretched to 256 by 256.
    // The texture must still report the full size, which shoot() checks.
    const Shot soft = shoot(drawing(R"( data-detail="0.25")", glow), "soft-glow.png");
    for (const int x : {20, 64, 100, 128, 160, 230})
        EXPECT_TRUE(Near(soft.At(x, 128), full.At(x, 128), 12))
            << x << ": " << soft.At(x, 128) << full.At(x, 128);

    const Shot sharp = shoot(drawing("", stripes), "stripes.png");
    // Each of the 64 columns covers four of the original ones, two white and two clear, so the
    // stripes even out to about 128. This shows that the share is really applied, which the glow
    // alone would not.
    const Shot blurred = shoot(drawing(R"( data-detail="0.25")", stripes), "soft-stripes.png");
    EXPECT_TRUE(Near(sharp.At(40, 100), {255, 255, 255}) && Near(sharp.At(41, 100), {0, 0, 0}));
    for (const int x : {40, 41, 120, 121})
        EXPECT_TRUE(Near(blurred.At(x, 100), {128, 128, 128}, 24)) << x << ": " << blurred.At(x, 100);
}

TEST_F(DesktopGraphics, MeasuresTextAsItIsDrawn) {
    SdlGraphics graphics({16, 16});
    const TextStyle plain{.Face = FontFace::Bold, .Size = 24};
    const glm::vec2 spin = graphics.MeasureText("SPIN", plain, 1, 0);
    EXPECT_GT(graphics.MeasureText("SPIN AGAIN", plain, 1, 0).x, spin.x);
    // The scale acts on the result in pixels. Glyph sizes are rounded, so twice the scale is twice
    // the height only to within 2 pixels.
    EXPECT_NEAR(graphics.MeasureText("SPIN", plain, 2, 0).y, 2 * spin.y, 2);

    // What is measured again is told from what it was measured as: an outline and a shadow make a
    // text larger, and the same text in the same style measures the same.
    const TextStyle outlined{.Face = FontFace::Bold, .Size = 24, .OutlineWidth = 3};
    const TextStyle shadowed{
        .Face = FontFace::Bold, .Size = 24, .Shadow = {0, 0, 0, 1}, .ShadowOffset = {0, 6}};
    EXPECT_GT(graphics.MeasureText("SPIN", outlined, 1, 0).x, spin.x);
    EXPECT_GT(graphics.MeasureText("SPIN", shadowed, 1, 0).y, spin.y);
    // Asked again after the other styles, the plain text must give its first size, so a remembered
    // size must not be mixed up between styles.
    EXPECT_EQ(graphics.MeasureText("SPIN", plain, 1, 0), spin);

    const glm::vec2 twoLines = graphics.MeasureText("SPIN\nAGAIN", plain, 1, 0);
    // A carriage return before the line break adds neither width nor a line.
    EXPECT_EQ(graphics.MeasureText("SPIN\r\nAGAIN", plain, 1, 0), twoLines);
    EXPECT_EQ(twoLines.y, 2 * spin.y);

    const std::string sentence = "Spin the reels to win big prizes every day";
    // The fourth argument is the width to wrap at, and 0 in the calls above means no wrapping. The
    // sentence must take more than two lines and keep within 150.
    const glm::vec2 wrapped = graphics.MeasureText(sentence, plain, 1, 150);
    EXPECT_GT(wrapped.y, 2 * spin.y);
    EXPECT_LE(wrapped.x, 150);
    const TextureRef drawn = graphics.Text(sentence, plain, 1, 150, Making::Now);
    ASSERT_TRUE(drawn);
    // Wrapped text is held to the same rule as a single line: what is measured is what is drawn.
    EXPECT_EQ(glm::vec2(drawn->Size), wrapped);

    // The colour symbols come from a face of one size, scaled to the size asked.
    const TextStyle symbol{.Face = FontFace::Emoji, .Size = 64};
    const TextureRef crown = graphics.Text("👑", symbol, 1, 0, Making::Now);
    ASSERT_TRUE(crown);
    EXPECT_EQ(glm::vec2(crown->Size), graphics.MeasureText("👑", symbol, 1, 0));
    // Works out at about 75.2, so a height of 75 or 76 passes, and the texture comes out taller
    // than the size of 64 asked for.
    EXPECT_NEAR(crown->Size.y, 128.0f * 64 / 109, 1);

    // Empty text has no texture, so none is a normal answer here and callers must expect it. Its
    // width is 0.
    EXPECT_FALSE(graphics.Text("", plain, 1, 0, Making::Now));
    EXPECT_EQ(graphics.MeasureText("", plain, 1, 0).x, 0);
}

// Asks `ask` soon until it answers a texture or none for good, for at most ten seconds.
template <class Ask>
TextureRef WhenIn(SdlGraphics& graphics, Ask ask) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    TextureRef made = ask();
    // Pending() is read after each ask: true means that the none is for now, false that it is
    // final. The time limit keeps a stuck thread from hanging the test.
    while (!made && graphics.Pending() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        made = ask();
    }
    return made;
}

// With threads of its own the device answers what is asked for soon with none until it is made, and
// tells that none from the none of what cannot be made.
TEST_F(DesktopGraphics, MakesWhatIsAskedForSoonOnItsOwnThreads) {
    SdlGraphics graphics({64, 32}, true);
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'};
    const std::string png = Testing::PngBytes(30, 12);
    // Points into the string above, which stays alive through the whole loop, including the asks
    // made again later.
    const std::span download(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    const struct {
        const char* what;
        std::function<TextureRef()> ask;
        // Compared with a size of (0, 0) when no texture comes, so one check below covers both
        // outcomes.
        glm::ivec2 size;  // none when it cannot be made
    } cases[] = {
        {"picture",
         [&] {
             return graphics.Picture("flag", {40, 20}, Making::Soon);
         },
         {40, 20}},
        {"drawing",
         [&] {
             return graphics.Svg(Panel, {100, 60}, Making::Soon);
         },
         {100, 60}},
        {"text", [&] { return graphics.Text("Big Win!", Title, 1, 0, Making::Soon); },
         graphics.MeasureText("Big Win!", Title, 1, 0)},
        {"missing picture",
         [&] {
             return graphics.Picture("nothing", {10, 10}, Making::Soon);
         },
         {0, 0}},
        {"download at its own size", [&] { return graphics.Decode(download, Making::Soon); }, {30, 12}},
        {"bad download",
         [&] {
             return graphics.Decode(garbage, {8, 8}, Making::Soon);
         },
         {0, 0}},
        {"bad download at its own size", [&] { return graphics.Decode(garbage, Making::Soon); }, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first ask only starts the work, so even things that cannot be made answer none and
        // pending at this point.
        EXPECT_FALSE(c.ask());
        EXPECT_TRUE(graphics.Pending()) << "just begun";
        const TextureRef made = WhenIn(graphics, c.ask);
        // Once the work is settled nothing may be pending or under way. For the bad cases this is
        // the one sign that sets a final none apart from an early one.
        EXPECT_FALSE(graphics.Pending());
        EXPECT_EQ(made ? made->Size : glm::ivec2(0, 0), c.size);
        EXPECT_EQ(graphics.Underway(), 0u);
    }
    // Both ways of asking share what is kept, so they give the same texture and not two equal
    // ones.
    EXPECT_EQ(graphics.Picture("flag", {40, 20}, Making::Now),
              graphics.Picture("flag", {40, 20}, Making::Soon))
        << "kept once made";
    // The missing picture is logged once however often it was asked for, and the bad downloads log
    // nothing.
    EXPECT_EQ(Logged,
              std::vector<std::string>{"There is no picture nothing in " + File("pictures").string()});
}

// A picture asked for now while it is being made is waited for, not made again; what is under way
// is not in the caches, so that turning them over does not lose it.
// A frame takes what was made soon up to a budget of uploading; the rest waits for the next frame.
// What is asked for now is never held back.
TEST_F(DesktopGraphics, WhatWasMadeSoonIsTakenAFewAFrame) {
    SdlGraphics graphics({64, 32}, true);
    const auto big = [&] { return graphics.Svg(Panel, {1000, 1000}, Making::Soon); };
    const auto small = [&](Making when) { return graphics.Svg(Panel, {20, 12}, when); };
    // The order matters: the big drawing has to be started first, so that it is also the first to
    // be taken and uses up the frame's budget.
    EXPECT_FALSE(big());
    EXPECT_FALSE(small(Making::Soon));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    TextureRef first = big();
    // There is no Present in this loop, so the whole wait counts as one frame and the budget is
    // not renewed.
    while (!first && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        first = big();
    }
    ASSERT_TRUE(first) << "the big one, taken alone";
    // Made on the same thread after the big one, it is in by now, but this frame has had its share.
    EXPECT_FALSE(small(Making::Soon));
    // Held back by the budget still counts as pending, so a caller keeps asking and does not take
    // the none as final.
    EXPECT_TRUE(graphics.Pending());
    // Presenting ends the frame, and the next one starts with a fresh budget.
    graphics.Present();
    EXPECT_TRUE(WhenIn(graphics, [&] { return small(Making::Soon); })) << "in the next frame";

    graphics.Present();
    // A large texture made at once, followed by a new size in the same frame. The second has to
    // come back as well, since the caller of Making::Now has no later chance.
    ASSERT_TRUE(graphics.Svg(Panel, {900, 900}, Making::Now));
    EXPECT_TRUE(graphics.Svg(Panel, {30, 18}, Making::Now)) << "asked for now, over the budget";
}

TEST_F(DesktopGraphics, AskedForNowWhatIsUnderwayIsWaitedForAndMadeOnce) {
    SdlGraphics graphics({64, 32}, true);
    std::vector<glm::ivec2> sizes;
    for (int i = 0; i < 8; ++i) {
        // Sizes one pixel apart make eight separate pieces of work from one document.
        sizes.push_back({600 + i, 440});
        EXPECT_FALSE(graphics.Svg(Panel, sizes.back(), Making::Soon));
    }
    EXPECT_EQ(graphics.Underway(), 8u);
    const TextureRef first = graphics.Svg(Panel, sizes[0], Making::Now);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Size, sizes[0]);
    // Drops by exactly one. The others count as under way until they are asked for and taken, even
    // if a thread has finished them, so the number does not depend on timing.
    EXPECT_EQ(graphics.Underway(), 7u);
    // The texture that was waited for is kept like the rest, so asking soon now answers at once.
    EXPECT_EQ(graphics.Svg(Panel, sizes[0], Making::Soon), first);

    // Fills the caches with 320 other textures while seven drawings are still out.
    for (int i = 1; i <= 320; ++i) graphics.Svg(Flag, {i, 4}, Making::Now);
    for (std::size_t i = 1; i < sizes.size(); ++i) {
        // These have to arrive although the caches have turned over, and each must have the size
        // it was asked with.
        const TextureRef made = WhenIn(graphics, [&] { return graphics.Svg(Panel, sizes[i], Making::Soon); });
        ASSERT_TRUE(made);
        EXPECT_EQ(made->Size, sizes[i]);
    }
    EXPECT_EQ(graphics.Underway(), 0u);
}

// What is asked for soon and then never again (a count-up's passing texts) is let go; what is asked
// for frame after frame is kept until it is taken.
TEST_F(DesktopGraphics, ForgetsWhatNobodyAsksForAgain) {
    SdlGraphics graphics({16, 16}, true);
    // Twenty different texts, "0" to "19000", each asked for once and then left.
    for (int i = 0; i < 20; ++i) graphics.Text(std::to_string(i * 1000), Title, 1, 0, Making::Soon);
    TextureRef panel;
    const auto frame = [&] {
        graphics.Present();
        // Asking after each Present is what keeps the panel wanted. Once it has arrived the asking
        // stops, as the texture is held here.
        if (!panel) panel = graphics.Svg(Panel, {90, 50}, Making::Soon);
    };
    // Runs one frame more than ForgetSweeps, so the texts have gone unasked for longer than the
    // limit, while the panel was renewed in each frame until it came.
    for (std::uint64_t i = 0; i <= Sdl::Maker::ForgetSweeps; ++i) frame();
    // What is still being made then is let go once it is made.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Frames must go on here, since forgetting happens as frames pass. It ends when the panel has
    // come and nothing is under way, or after ten seconds, and the checks below then tell which.
    while ((!panel || graphics.Underway() > 0) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    EXPECT_EQ(graphics.Underway(), 0u);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Size, glm::ivec2(90, 50));
}

}  // namespace
}  // namespace Quimbel

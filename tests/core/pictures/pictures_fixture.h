#pragma once

#include <string>

#include "platform/engine/draw/image.h"
#include "platform/engine/engine.h"
#include "platform/engine/objects/object.h"
#include "tests/journeys/journey_test.h"
#include "tests/support/loopback_server.h"

namespace Quimbel::Testing {

// The game with a picture server on loopback: "/wide.png" is 200x100 pixels, "/square.png" 64x64,
// "/missing.png" is not there, "/broken.png" is an error page, "/gone.png" an error whose body is a
// picture and "/page.png" a page of text.
class PicturesJourney : public JourneyTest {
protected:
    explicit PicturesJourney(Journey::Options options = {}) : JourneyTest(std::move(options)) {
        server.Route("/wide.png", {200, PngBytes(200, 100), "image/png"});
        server.Route("/square.png", {200, PngBytes(64, 64), "image/png"});
        server.Route("/broken.png", {500, "<html><body>Internal error</body></html>", "text/html"});
        server.Route("/gone.png", {404, PngBytes(16, 16), "image/png"});
        server.Route("/page.png", {200, "<html><body>Moved</body></html>", "text/html"});
    }

    std::string Url(const std::string& path) const { return server.Url(path); }
    // An image in the login scene that shows a placeholder of the given size in pixels.
    Image& Placeholder(const std::string& name, glm::ivec2 pixels) {
        Object& object = journey->Get("Login").AddChild(name);
        const std::string png = PngBytes(pixels.x, pixels.y);
        auto texture = Engine::Current().GetGraphics().Decode(
            {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, Making::Now);
        return object.Add<Image>(Sprite::Of(texture));
    }
    // Steps frames until the condition holds, failing the test when it does not within 5 s.
    void Until(const std::string& what, const std::function<bool()>& condition) {
        EXPECT_TRUE(PumpUntil([&] { journey->Step(); }, condition)) << "waited for " << what;
    }

    LoopbackServer server;
};

}  // namespace Quimbel::Testing

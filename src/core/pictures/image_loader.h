#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/base/singletons.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

class HttpClient;

enum class LoadingStatus { LoadingOrInactive = 0, Success = 1, Failiure = 2 };

// Turns the web address of a picture from the servers into a sprite, kept for the rest of the run.
// With a target image, the new sprite is scaled to take about the place of the placeholder that the
// image shows, and replaces it.
class ImageLoader final : public BaseBehaviourSingleton<ImageLoader> {
public:
    using Callback = std::function<void(bool)>;

    // By the address as given. Only grows: an address loaded once is not fetched again.
    std::map<std::string, SpriteRef> LoadedImages;

    // The callback hears true once the sprite is there, false when the picture could not be had.
    void LoadImage(const std::string& Address, Ref<Image> target = nullptr, Callback callback = nullptr);
    // The outcome of the latest load of any caller.
    static LoadingStatus LoadingSuccessful() { return loadingStatus(); }
    // For a picture that replaces the placeholder the target shows: 100 x the larger of the two
    // ratios of their sizes; the plain 100 when there is no target or its placeholder has no size.
    static float PixelsPerUnitFor(const Texture& picture, const Image* target);

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    Routine Download(std::string address, Ref<Image> target, Callback callback);
    static LoadingStatus& loadingStatus();

    HttpClient* _http = nullptr;
};

// Downloaded bytes as a texture at their own size, made now; none when they are not a picture.
TextureRef DecodePicture(std::string_view bytes);

// co_await DecodingPicture(bytes, picture): downloaded bytes made into a texture at their own size on
// the drawing device's worker, where it has one, so that a large picture does not hold up a frame.
// `picture` is left none when they are not a picture. The bytes must outlast the wait.
class DecodingPicture {
public:
    DecodingPicture(std::string_view bytes, TextureRef& picture) : _bytes(bytes), _picture(picture) {}
    bool await_ready() { return Made(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}

private:
    // Asks for it soon: whether it is made, or proved to be no picture.
    bool Made();

    std::string_view _bytes;
    TextureRef& _picture;
};

}  // namespace Quimbel

#include "core/pictures/image_loader.h"

#include <algorithm>
#include <span>

#include "platform/engine/base/app_local.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/http/http_client.h"

namespace Quimbel {

namespace {

TextureRef Decode(std::string_view bytes, Making when) {
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size());
    return Engine::Current().GetGraphics().Decode(data, when);
}

}  // namespace

TextureRef DecodePicture(std::string_view bytes) {
    return Decode(bytes, Making::Now);
}

bool DecodingPicture::Made() {
    _picture = Decode(_bytes, Making::Soon);
    return _picture || !Engine::Current().GetGraphics().Pending();
}

void DecodingPicture::await_suspend(Routine::Handle handle) {
    Until([this] { return Made(); }).await_suspend(handle);
}

void ImageLoader::Inject(Injector& injector) {
    BaseBehaviourSingleton::Inject(injector);
    _http = injector.TryGet<HttpClient>();
}

void ImageLoader::Start() {
    loadingStatus() = LoadingStatus::LoadingOrInactive;
}

LoadingStatus& ImageLoader::loadingStatus() {
    return AppLocal<LoadingStatus>();
}

void ImageLoader::LoadImage(const std::string& Address, Ref<Image> target, Callback callback) {
    if (const auto found = LoadedImages.find(Address); found != LoadedImages.end()) {
        // The cached sprite keeps the scale it was made with.
        loadingStatus() = LoadingStatus::Success;
        if (target) target->Picture = found->second;
        EventSenderExtensions::SendEvent(callback, true);
        return;
    }
    loadingStatus() = LoadingStatus::LoadingOrInactive;
    StartRoutine(Download(Address, std::move(target), std::move(callback)));
}

Routine ImageLoader::Download(std::string address, Ref<Image> target, Callback callback) {
    TextureRef picture;
    std::string body;
    if (_http) {
        auto transfer = _http->Send({.Url = address});
        co_await WaitFor(transfer);
        // An error page or bytes that are no picture are a failure, not a sprite to keep.
        if (transfer->Succeeded()) co_await DecodingPicture(transfer->Response.Body, picture);
        if (picture) body = std::move(transfer->Response.Body);
        if (!picture) logWarning(transfer->Succeeded() ? "Not a picture: " + address : transfer->Error());
    } else {
        logError("No HTTP client to load " + address);
    }
    if (!picture) {
        loadingStatus() = LoadingStatus::Failiure;
        EventSenderExtensions::SendEvent(callback, false);
        co_return;
    }
    // The bytes are kept, not the decoded texture: the picture is made at the size it is shown.
    SpriteRef sprite = Sprite::Downloaded(std::make_shared<const std::string>(std::move(body)), picture->Size,
                                          PixelsPerUnitFor(*picture, target.Get()));
    if (target) target->Picture = sprite;
    LoadedImages[address] = std::move(sprite);
    loadingStatus() = LoadingStatus::Success;
    EventSenderExtensions::SendEvent(callback, true);
}

// So that the picture takes about the on-screen size of the placeholder it replaces. A target that
// shows no picture of a known size gives the plain 100.
float ImageLoader::PixelsPerUnitFor(const Texture& picture, const Image* target) {
    const glm::vec2 placeholder = target && target->Picture ? target->Picture->NativeSize() : glm::vec2(0, 0);
    if (placeholder.x <= 0 || placeholder.y <= 0) return 100;
    const glm::vec2 size(picture.Size);
    return 100 * std::max(size.x / placeholder.x, size.y / placeholder.y);
}

}  // namespace Quimbel

/*
 * Turns a picture's address into a sprite, from a file in the cache folder when that decodes, and
 * otherwise by a download that runs as a routine. Both entry points fetch the shared loader first,
 * then try LocalFile and FromFile, and start a routine only when these give no sprite. The loader
 * reference, the busy flag and the status live in Statics, shared by all instances. ReturnSprite
 * and its routine touch neither flag nor status, so they can run beside a file download.
 */
#include "core/pictures/load_image.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/helpers/extensions.h"
#include "core/pictures/image_loader.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/storage/paths.h"
#include "platform/net/http/http_client.h"

namespace Quimbel {
namespace {

constexpr std::size_t LongestName = 128;

bool SafeInName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// Whether bytes arrived that may be a picture: not for a failed transfer or an empty body.
bool Arrived(const std::shared_ptr<HttpTransfer>& transfer) {
    // Get gives a null transfer when there is no HTTP client, so the pointer is tested before it
    // is used.
    return transfer && transfer->Succeeded() && !transfer->Response.Body.empty();
}

// Writes through a neighbouring file, so that an interrupted write leaves no half picture behind.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code error;
    try {
        Paths::CreateFolder(file.parent_path());
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    // The suffix goes after the whole name, so cat.png is written as cat.png.part in the same
    // folder.
    const auto part = std::filesystem::path(file).concat(".part");
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    // This also replaces a file already there, such as a damaged one that FromFile could not
    // decode.
    std::filesystem::rename(part, file, error);
    if (error) std::filesystem::remove(part, error);
    return !error;
}

}  // namespace

LoadImage::Shared& LoadImage::Statics() {
    return AppLocal<Shared>();
}

std::filesystem::path LoadImage::Folder() {
    return Paths::Cache() / "pictures";
}

// An address ending in "/cat 1.png?v=2" gives "cat_1.png_v_2": the query stays in the name, and
// each byte outside the allowed set becomes one underscore. An address that ends in a slash leaves
// an empty name, which all_of also accepts, so its name comes from the whole address.
std::filesystem::path LoadImage::LocalFile(std::string_view url) {
    const auto slash = url.rfind('/');
    std::string name(slash == std::string_view::npos ? url : url.substr(slash + 1));
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !SafeInName(c); }, '_');
    if (name.size() > LongestName) name.resize(LongestName);
    // "", "." and ".." name no file of their own.
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; }))
        name = "picture-" + Extensions::ToMD5(url, true);
    return Folder() / name;
}

void LoadImage::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _http = injector.TryGet<HttpClient>();
}

void LoadImage::Start() {
    Statics().loadImageObject = this;
}

void LoadImage::OnDestroy() {
    // A download that ends with its loader must not keep every later request waiting.
    if (Statics().loadImageObject == this && Statics().onloadImage) Statics().onloadImage = false;
    BaseBehaviour::OnDestroy();
}

LoadImage& LoadImage::Loader() {
    if (!Statics().loadImageObject) {
        // Kept across scene loads, so that a download is not cut off halfway by a change of screen.
        Object& object = Engine::Current().GetScenes().Persistent().AddChild("LoadImageManager");
        // Registered here at once, so that the next call finds this loader without waiting for its
        // Start.
        Statics().loadImageObject = object.Add<LoadImage>();
    }
    return *Statics().loadImageObject;
}

SpriteRef LoadImage::FromFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The temporary string lives until the end of this statement, which covers the decoding that
    // views it.
    TextureRef picture = DecodePicture(bytes.str());
    return picture ? Sprite::Of(picture) : nullptr;
}

void LoadImage::Put(const Ref<Object>& g, SpriteRef sprite) {
    if (!g || g->IsDestroyed()) return;
    if (auto* image = g->Get<Image>()) image->Picture = std::move(sprite);
}

std::shared_ptr<HttpTransfer> LoadImage::Get(const std::string& url) {
    if (!_http) {
        logError("No HTTP client to load " + url);
        return nullptr;
    }
    return _http->Send({.Url = url});
}

void LoadImage::loadSpriteToObject(const std::string& newURL, Ref<Object> g) {
    LoadImage& loader = Loader();
    // Tested before the status is reset, so that a dropped call leaves the running download's
    // status alone.
    if (Statics().onloadImage) return;
    const std::string url = newURL.empty() ? loader.URL : newURL;
    Statics().loadingStatus = 0;
    // A file that is no picture (left damaged) is fetched again rather than kept.
    if (SpriteRef cached = FromFile(LocalFile(url))) {
        Put(g, std::move(cached));
        Statics().loadingStatus = 1;
        return;
    }
    loader.StartRoutine(loader.DownloadFile(url, std::move(g)));
}

// The address and the object are taken by value, so that the routine's frame owns them across its
// waits.
Routine LoadImage::DownloadFile(std::string url, Ref<Object> g) {
    Statics().onloadImage = true;
    Statics().loadingStatus = 0;
    log("Download image on progress");
    auto transfer = Get(url);
    if (transfer) co_await WaitFor(transfer);
    TextureRef picture;
    // The local transfer keeps the body alive while the decoder views it. Without a client both
    // waits are skipped and the load ends as a failure.
    if (Arrived(transfer)) co_await DecodingPicture(transfer->Response.Body, picture);
    if (!picture) {
        log("Download failed");
        Statics().loadingStatus = 2;
    } else {
        Statics().loadingStatus = 1;
        log("Download Succes");
        // The bytes are kept as they arrived. The sprite is shown even when they could not be
        // written.
        if (!WriteFile(LocalFile(url), transfer->Response.Body))
            logWarning("The picture could not be kept: " + url);
        Put(g, Sprite::Of(picture));
    }
    Statics().onloadImage = false;
}

void LoadImage::ReturnSprite(const std::string& newURL, SpriteCallback callback) {
    LoadImage& loader = Loader();
    if (SpriteRef cached = FromFile(LocalFile(newURL))) {
        EventSenderExtensions::SendEvent(callback, std::move(cached));
        return;
    }
    loader.StartRoutine(loader.DownloadSprite(newURL, std::move(callback)));
}

// Outside the one-at-a-time limit and the status, and it keeps no file.
Routine LoadImage::DownloadSprite(std::string url, SpriteCallback callback) {
    log("Download image on progress");
    auto transfer = Get(url);
    if (transfer) co_await WaitFor(transfer);
    TextureRef picture;
    if (Arrived(transfer)) co_await DecodingPicture(transfer->Response.Body, picture);
    if (!picture) log("Download failed");
    // The callback is sent after a failure too, with no sprite, so that its owner learns of the
    // end.
    EventSenderExtensions::SendEvent(callback, picture ? Sprite::Of(picture) : nullptr);
}

}  // namespace Quimbel

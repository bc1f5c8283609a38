#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/base_behaviour.h"
#include "platform/engine/draw/image.h"

namespace Quimbel {

class HttpClient;
class HttpTransfer;
class Routine;

// The older picture loader: it keeps each downloaded picture as a file, so that it is fetched once
// per installation, and runs one file download at a time. Every call goes to one shared loader: the
// one placed in a scene, or else one that it makes.
class LoadImage final : public BaseBehaviour {
public:
    using SpriteCallback = std::function<void(SpriteRef)>;

    // The address used when a call gives none.
    std::string URL;

    // Puts the picture on the object's image. Dropped while a download runs: callers wait for IsReady.
    static void loadSpriteToObject(const std::string& newURL, Ref<Object> g);
    // Hands the sprite over, or none when the picture could not be had.
    static void ReturnSprite(const std::string& newURL, SpriteCallback callback);
    // No file download is running.
    static bool IsReady() { return !Statics().onloadImage; }
    // 0 loading, 1 success, 2 failure: the outcome of the latest load.
    static int LoadingSuccessful() { return Statics().loadingStatus; }

    // The pictures' own folder in the user's cache.
    static std::filesystem::path Folder();
    // The file of an address: the last part of its path made into one safe file name, so that one
    // name under two addresses is one file.
    static std::filesystem::path LocalFile(std::string_view url);

protected:
    void Inject(Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Shared {
        Ref<LoadImage> loadImageObject;
        bool onloadImage = false;
        int loadingStatus = 0;
    };
    static Shared& Statics();
    static LoadImage& Loader();
    static SpriteRef FromFile(const std::filesystem::path& file);
    static void Put(const Ref<Object>& g, SpriteRef sprite);

    Routine DownloadFile(std::string url, Ref<Object> g);
    Routine DownloadSprite(std::string url, SpriteCallback callback);
    // None when there is no HTTP client.
    std::shared_ptr<HttpTransfer> Get(const std::string& url);

    HttpClient* _http = nullptr;
};

}  // namespace Quimbel

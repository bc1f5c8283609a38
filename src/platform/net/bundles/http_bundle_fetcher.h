#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/base/ref.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/net/http/http_client.h"

namespace Quimbel {

class Engine;

// Fetches bundles over HTTP into a cache folder, one file at a time. Each file is checked against its
// size and digest and written under a temporary name before it takes its own; the files of a bundle
// gather in a staging folder that becomes the bundle's folder in one rename once all are in. A broken
// or interrupted download thus installs nothing, and the next fetch, also after a restart, downloads
// only the files that were not staged yet.
class HttpBundleFetcher final : public BundleFetcher, public Tracked {
public:
    // The client is asked for at each request: the platform may replace it after the fetcher is made.
    HttpBundleFetcher(Engine& engine, std::function<HttpClient&()> http, std::filesystem::path folder);
    ~HttpBundleFetcher() override;

    OperationHandle Fetch(const std::string& address, const RemoteBundle& bundle) override;
    OperationHandle MissingBytes(const std::string& address, const RemoteBundle& bundle) override;
    bool IsCached(const std::string& address, const RemoteBundle& bundle) const override;

    // Where an installed bundle's files are.
    std::filesystem::path FolderOf(const std::string& address) const { return _folder / address; }
    // Reads the content server's list of bundles into the catalogue. Completes once it is in, or failed.
    OperationHandle LoadCatalogue(ContentBundles& bundles, const std::string& url);

private:
    struct Download;
    std::filesystem::path StagingOf(const std::string& address) const {
        return _folder / ".staging" / address;
    }
    void Next(const std::shared_ptr<Download>& download);
    void Received(const std::shared_ptr<Download>& download, const HttpTransfer& transfer);
    void Install(const std::shared_ptr<Download>& download);
    void Finish(const std::shared_ptr<Download>& download, const std::string& error);
    void Advance();

    std::function<HttpClient&()> _http;
    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<Download>> _running;  // by address: one download each
    std::vector<OperationHandle> _settled;                      // done at the next frame
};

// A name the content server gave that stays inside the folder it is meant for: relative, with no
// empty, "." or ".." part and no characters beyond letters, digits and "._-".
bool IsSafeBundlePath(const std::string& name);

}  // namespace Quimbel

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/base/operation.h"
#include "platform/engine/base/ref.h"
#include "platform/engine/scenes/scenes.h"

namespace Quimbel {

class Engine;

// One file of a remote bundle, as the content server lists it.
struct BundleFile {
    std::string Name;    // where it goes in the cache, relative to the bundle's folder
    std::string Url;     // http or https
    std::string Sha256;  // lower-case hexadecimal digest of the whole file
    std::int64_t Bytes = 0;
};

// Content that is not part of the program: its files are fetched into the user's cache.
struct RemoteBundle {
    std::vector<BundleFile> Files;
};

// Fetches remote bundles over HTTP into the cache and checks them against their digests.
class BundleFetcher {
public:
    virtual ~BundleFetcher() = default;
    // Completes once every file is in the cache and matches its digest; Progress follows the bytes.
    virtual OperationHandle Fetch(const std::string& address, const RemoteBundle& bundle) = 0;
    // What a fetch would still download; answers with Bytes.
    virtual OperationHandle MissingBytes(const std::string& address, const RemoteBundle& bundle) = 0;
    virtual bool IsCached(const std::string& address, const RemoteBundle& bundle) const = 0;
};

// The content-bundle system: a catalogue of addresses and the operations over them. Built-in
// addresses are part of the program (every registered scene, and what is added as built in); remote
// ones are bundles fetched by the fetcher. Every operation completes in a later frame, also when its
// content is ready already, so that its caller can always attach to it first.
class ContentBundles final : public Tracked {
public:
    explicit ContentBundles(Engine& engine);
    ~ContentBundles() override;

    // The catalogue.
    void AddBuiltIn(const std::string& address);
    void AddRemote(const std::string& address, RemoteBundle bundle);
    bool IsBuiltIn(const std::string& address) const;
    bool IsRemote(const std::string& address) const { return _remote.contains(address); }
    void SetFetcher(std::shared_ptr<BundleFetcher> fetcher) { _fetcher = std::move(fetcher); }
    // The remote catalogue is on its way: questions about addresses it may list wait for it.
    void AwaitCatalogue(OperationHandle loading) { _catalogue = std::move(loading); }
    // Asked for the remote catalogue at the first question about an address that is not built in.
    std::function<void(ContentBundles&)> CatalogueSource;

    // Built-in content is there at once; its download still reports progress over this many seconds
    // of real time, so that a loading bar shows it fill instead of jumping. 0: the next frame.
    float BuiltInSeconds = 0.8f;

    OperationHandle DownloadDependencies(const std::string& address);
    OperationHandle GetDownloadSize(const std::string& address);
    // Loads the scene of the address once its content is on the device. Scene loads complete at the
    // end of the frame, one after the other in the order asked, so the priority changes nothing here.
    SceneLoadHandle LoadScene(const std::string& address, LoadMode mode, bool activate = true,
                              int priority = 100);

private:
    struct Pending {
        OperationHandle Work;
        std::int64_t Frame;   // the frame in which it was asked for
        double Started;       // real time
        float Seconds;        // how long its progress takes
        std::string Failure;  // fails with this, when not empty
    };
    OperationHandle Later(float seconds, std::string failure = {});
    bool AwaitsCatalogue(const std::string& address);
    // Asks again once the catalogue is in, and reports what that answer reports.
    OperationHandle AfterCatalogue(OperationHandle (ContentBundles::*ask)(const std::string&),
                                   const std::string& address);
    void Advance();

    // An answer given after the catalogue, and the operation whose progress it shows until it is done.
    struct Following {
        OperationHandle Answer, Asked;
    };

    Scenes& _scenes;
    std::set<std::string> _builtIn;
    std::map<std::string, RemoteBundle> _remote;
    std::shared_ptr<BundleFetcher> _fetcher;
    OperationHandle _catalogue;
    std::vector<Pending> _pending;
    std::vector<Following> _following;
};

}  // namespace Quimbel

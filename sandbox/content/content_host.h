#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sandbox/gateway/gateway.h"

namespace Quimbel::Sandbox {

class Catalogue;

// The content server: each machine's bundle, the files of its folder under machines/, and the list
// of them all. Its replies are literal JSON and plain bytes.
class ContentHost {
public:
    static constexpr const char* Prefix = "/bundles/";

    // `baseUrl` is the address the client knows the host by, ending in "/bundles/".
    // The promotions' pictures are served under "pictures/" from their own folder.
    ContentHost(const Catalogue& catalogue, std::filesystem::path machinesFolder,
                std::filesystem::path picturesFolder, std::string baseUrl);

    // A machine's files come at this pace, as over a real connection; 0: at once.
    std::int64_t BytesPerSecond = 0;

    static bool Serves(std::string_view path) { return path.starts_with(Prefix); }
    GatewayReply Handle(std::string_view path);

    // Tests: the next download of a bundle's file brings bytes that do not match its digest.
    void Corrupt(const std::string& address) { _corrupt.insert(address); }
    int Downloads(const std::string& address) const;

private:
    struct File {
        std::string Name;  // below the machine's folder, with "/"
        std::filesystem::path Path;
    };
    std::string CatalogueJson() const;
    GatewayReply Picture(const std::string& name) const;
    std::vector<File> FilesOf(const std::string& folderName) const;

    std::filesystem::path _folder;
    std::filesystem::path _pictures;
    std::string _baseUrl;
    std::map<std::string, std::string> _folders;  // bundle address → folder name
    std::set<std::string> _corrupt;
    std::map<std::string, int> _downloads;
};

}  // namespace Quimbel::Sandbox

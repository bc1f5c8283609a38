/*
 * Turns a bundle's file list into an installed folder. Fetch registers one running download per
 * address; Next skips what is staged already and requests the first file that is not, Received
 * checks and stages the answer and calls Next again, and Install moves the finished staging folder
 * into place. A registered download ends in Finish, which takes it off the running list and
 * settles the operation its callers hold. Advance runs before each frame, where it updates
 * progress and completes the answers that needed no download. LoadCatalogue stands beside this
 * path and fills a ContentBundles from a JSON list.
 */
#include "platform/net/bundles/http_bundle_fetcher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

#include "platform/engine/base/log.h"
#include "platform/engine/engine.h"

namespace Quimbel {
namespace fs = std::filesystem;

namespace {

// Two lower-case digits per byte, so the 32 bytes of a SHA-256 digest give 64 characters that can
// be compared directly with BundleFile::Sha256.
std::string Sha256(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) return {};
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

// Compares the size only; the digest is checked in Received, before a file gets its final name.
// With the error_code overload a missing file answers false instead of throwing.
bool Present(const fs::path& file, std::int64_t bytes) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return !error && static_cast<std::int64_t>(size) == bytes;
}

// Written whole under a temporary name, then renamed: a file of the final name is always complete.
bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    // A failure here shows up below: without the folder the stream cannot open, and the flush then
    // returns false.
    fs::create_directories(file.parent_path(), error);
    // Appended to the whole name, so that "map.bin" becomes "map.bin.part" in the same folder and
    // the rename stays within one file system.
    const fs::path part = fs::path(file).concat(".part");
    {
        // The inner scope closes the stream before the rename, because some platforms refuse to
        // rename an open file.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    fs::rename(part, file, error);
    return !error;
}

}  // namespace

// Checks the name part by part: "maps/a.bin" passes, "maps/../a.bin" stops at "..", and
// "maps//a.bin" at the empty part. Backslashes and colons fail the character test, which rules out
// Windows separators and drive letters.
bool IsSafeBundlePath(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        // Without a further slash, find returns npos and min makes it the end of the name. For
        // "ab/c" the parts are 0 to 2 and 3 to 4; start then becomes 5, past the size of 4, and
        // the loop ends.
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part(name.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (const char c : part) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                               c == '.' || c == '_' || c == '-';
            if (!plain) return false;
        }
        start = end + 1;
    }
    return true;
}

// The state of one fetch. Each file before Index is staged and its size is counted in Done, so the
// two have to move together.
struct HttpBundleFetcher::Download {
    std::string Address;
    RemoteBundle Bundle;
    OperationHandle Work = std::make_shared<Operation>();
    std::size_t Index = 0;        // the file being fetched
    std::int64_t Total = 0;       // bytes to download
    std::int64_t Done = 0;        // bytes downloaded and staged
    HttpTransferHandle Transfer;  // the current file's
};

HttpBundleFetcher::HttpBundleFetcher(Engine& engine, std::function<HttpClient&()> http, fs::path folder)
    : _http(http), _folder(std::move(folder)) {
    engine.BeforeFrame.Add(*this, &HttpBundleFetcher::Advance);
}

HttpBundleFetcher::~HttpBundleFetcher() = default;

bool HttpBundleFetcher::IsCached(const std::string& address, const RemoteBundle& bundle) const {
    // The address is checked before a path is built from it. The folder must exist even when the
    // bundle lists no files, so an empty bundle counts as cached only once it has been installed.
    if (!IsSafeBundlePath(address) || !fs::is_directory(FolderOf(address))) return false;
    for (const BundleFile& file : bundle.Files)
        if (!IsSafeBundlePath(file.Name) || !Present(FolderOf(address) / file.Name, file.Bytes)) return false;
    return true;
}

OperationHandle HttpBundleFetcher::MissingBytes(const std::string& address, const RemoteBundle& bundle) {
    auto query = std::make_shared<Operation>();
    if (!IsCached(address, bundle)) {
        // Staging holds whole files only, so a file counts in full or not at all. A missing file
        // listed with 0 bytes counts as 1: two missing files of 500 and 0 bytes give 501.
        for (const BundleFile& file : bundle.Files)
            if (!Present(StagingOf(address) / file.Name, file.Bytes))
                query->Bytes += std::max<std::int64_t>(file.Bytes, 1);
    }
    // Left for Advance to complete, so that the caller can attach to the operation first.
    _settled.push_back(query);
    return query;
}

OperationHandle HttpBundleFetcher::Fetch(const std::string& address, const RemoteBundle& bundle) {
    // A second request for a running address shares its operation; the bundle passed with it is
    // not looked at.
    if (const auto running = _running.find(address); running != _running.end()) return running->second->Work;
    auto download = std::make_shared<Download>();
    download->Address = address;
    download->Bundle = bundle;
    if (!IsSafeBundlePath(address)) {
        download->Work->Fail(fmt::format("The bundle address '{}' is not a plain name", address));
        return download->Work;
    }
    if (IsCached(address, bundle)) {
        _settled.push_back(download->Work);
        return download->Work;
    }
    for (const BundleFile& file : bundle.Files) download->Total += file.Bytes;
    // Registered before Next, which may finish within this very call when every file is staged.
    // Finish erases the entry by address; added afterwards, a finished download would stay in the
    // list and answer later fetches.
    _running[address] = download;
    Next(download);
    return download->Work;
}

// The files staged by an earlier fetch, also one before a restart, are not downloaded again.
void HttpBundleFetcher::Next(const std::shared_ptr<Download>& download) {
    const auto& files = download->Bundle.Files;
    // Staged files count as done. With files of 100, 300 and 600 bytes and the first two staged,
    // Done reaches 400 of 1000 and the third is requested.
    while (download->Index < files.size()) {
        const BundleFile& file = files[download->Index];
        // Checked before the name is joined to a path, for staged files too.
        if (!IsSafeBundlePath(file.Name))
            return Finish(download, fmt::format("The file name '{}' is not plain", file.Name));
        if (!Present(StagingOf(download->Address) / file.Name, file.Bytes)) break;
        download->Done += file.Bytes;
        ++download->Index;
    }
    // A bundle without files comes here at once, with no request made.
    if (download->Index == files.size()) return Install(download);
    download->Transfer = _http().Send({.Url = files[download->Index].Url});
    // The running list owns the download; a callback that held it too would keep it, its transfer and
    // itself alive for ever once the fetcher went with the transfer unfinished.
    download->Transfer->OnCompleted(
        Weak(*this, [this, weak = std::weak_ptr<Download>(download)](const Operation&) {
            if (const auto download = weak.lock()) Received(download, *download->Transfer);
        }));
}

void HttpBundleFetcher::Received(const std::shared_ptr<Download>& download, const HttpTransfer& transfer) {
    const BundleFile& file = download->Bundle.Files[download->Index];
    const HttpResponse& response = transfer.Response;
    if (!transfer.Succeeded() || response.IsHttpError()) {
        return Finish(download, fmt::format("{} could not be downloaded: {}", file.Url,
                                            response.Error.empty() ? fmt::format("status {}", response.Status)
                                                                   : response.Error));
    }
    // The cheap size comparison comes first and spares hashing a body of the wrong length. Both
    // must hold before anything is written, since Present later goes by size alone.
    if (static_cast<std::int64_t>(response.Body.size()) != file.Bytes || Sha256(response.Body) != file.Sha256)
        return Finish(download, fmt::format("{} does not match its digest", file.Url));
    if (!WriteFile(StagingOf(download->Address) / file.Name, response.Body))
        return Finish(download, fmt::format("{} could not be written to the cache", file.Name));
    download->Done += file.Bytes;
    ++download->Index;
    // This may free the transfer that the parameter and response refer to, so neither may be used
    // from here on.
    download->Transfer.reset();
    Next(download);
}

// The staged folder takes the bundle's place in one rename.
void HttpBundleFetcher::Install(const std::shared_ptr<Download>& download) {
    std::error_code error;
    const fs::path target = FolderOf(download->Address);
    // Gives the rename a source when the bundle has no files and nothing was staged.
    fs::create_directories(StagingOf(download->Address), error);
    // A rename cannot replace a folder that still has content, so the old one goes first. Each
    // call overwrites error, and the rename's result alone decides: if the removal failed, the
    // rename fails too and is reported.
    fs::remove_all(target, error);
    fs::rename(StagingOf(download->Address), target, error);
    Finish(download, error ? fmt::format("The bundle '{}' could not be installed: {}", download->Address,
                                         error.message())
                           : std::string());
}

void HttpBundleFetcher::Finish(const std::shared_ptr<Download>& download, const std::string& error) {
    // The entry goes before the operation settles, so that a Fetch made in reaction to the result
    // starts afresh. The caller's shared pointer keeps the download alive past the erase.
    _running.erase(download->Address);
    if (!error.empty()) {
        Log::Error(error);
        download->Work->Fail(error);
        return;
    }
    Log::Info(fmt::format("The bundle '{}' is installed", download->Address));
    download->Work->Progress = 1;
    download->Work->Succeed();
}

void HttpBundleFetcher::Advance() {
    for (auto& [address, download] : _running) {
        // Without a total there is nothing to divide by; Finish sets the progress to 1 on success.
        if (download->Total <= 0) continue;
        const float current = download->Transfer ? download->Transfer->Progress : 0;
        const std::int64_t bytes = download->Index < download->Bundle.Files.size()
                                       ? download->Bundle.Files[download->Index].Bytes
                                       : 0;
        // With 400 of 1000 bytes done and a file of 300 halfway, this gives (400 + 150) / 1000 =
        // 0.55.
        download->Work->Progress =
            std::min(1.0f, static_cast<float>((download->Done + current * bytes) / double(download->Total)));
    }
    // The list is emptied before anything completes, so an operation added in reaction waits for
    // the next frame and does not disturb this loop.
    for (const OperationHandle& settled : std::exchange(_settled, {})) settled->Succeed();
}

OperationHandle HttpBundleFetcher::LoadCatalogue(ContentBundles& bundles, const std::string& url) {
    auto loading = std::make_shared<Operation>();
    HttpTransferHandle transfer = _http().Send({.Url = url});
    transfer->OnCompleted(Weak(bundles, [&bundles, loading, transfer](const Operation&) {
        try {
            // Thrown so that a failed request takes the same way out as malformed JSON: a warning
            // and a failed operation.
            if (!transfer->Succeeded() || transfer->Response.IsHttpError())
                throw std::runtime_error(transfer->Response.Error.empty() ? "no answer"
                                                                          : transfer->Response.Error);
            // Parsing, at() and get() throw on bad syntax, a missing field or a wrong type, so no
            // field needs a check of its own.
            const auto catalogue = nlohmann::json::parse(transfer->Response.Body);
            for (const auto& entry : catalogue.at("bundles")) {
                RemoteBundle bundle;
                for (const auto& file : entry.at("files")) {
                    bundle.Files.push_back(
                        {file.at("name").get<std::string>(), file.at("url").get<std::string>(),
                         file.at("sha256").get<std::string>(), file.at("bytes").get<std::int64_t>()});
                }
                // Bundles enter the catalogue one by one; those read before a malformed entry stay
                // there although the operation then fails.
                bundles.AddRemote(entry.at("address").get<std::string>(), std::move(bundle));
            }
            loading->Succeed();
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("The content catalogue could not be read: {}", error.what()));
            loading->Fail(error.what());
        }
    }));
    bundles.AwaitCatalogue(loading);
    return loading;
}

}  // namespace Quimbel

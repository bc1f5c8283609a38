/*
 * Serves the machines' bundles, a JSON list of them and the promotions' pictures from folders on
 * disk. Handle strips the prefix and the query and picks one of the three by what is left. The
 * list and the downloads both get their files from FilesOf, so a file can be fetched exactly when
 * the list would name it. Folders are read again on each request, so a changed file shows in the
 * next reply. Download counts and corruption marks are kept by bundle address.
 */
#include "sandbox/content/content_host.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "sandbox/core/catalogue.h"
#include "sandbox/core/digest.h"

namespace Quimbel::Sandbox {
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Addresses and names are plain words; JSON needs no escape for them, but quotes are refused.
std::string Quoted(std::string_view text) {
    // Characters that JSON would need escaped are left out: a"b comes out as "ab".
    std::string out = "\"";
    for (const char c : text)
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) out += c;
    return out + "\"";
}

GatewayReply NotFound() {
    return {.Status = 404, .Body = R"({"error":"not found"})"};
}

}  // namespace

ContentHost::ContentHost(const Catalogue& catalogue, fs::path machinesFolder, fs::path picturesFolder,
                         std::string baseUrl)
    : _folder(std::move(machinesFolder)), _pictures(std::move(picturesFolder)), _baseUrl(std::move(baseUrl)) {
    for (const Machine& machine : catalogue.Machines())
        _folders["Machine" + machine.ServerName] = machine.Name;
}

int ContentHost::Downloads(const std::string& address) const {
    const auto found = _downloads.find(address);
    return found == _downloads.end() ? 0 : found->second;
}

std::vector<ContentHost::File> ContentHost::FilesOf(const std::string& folderName) const {
    std::vector<File> files;
    std::error_code error;
    const fs::path root = _folder / folderName;
    if (!fs::is_directory(root, error)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        if (!entry.is_regular_file()) continue;
        files.push_back({fs::relative(entry.path(), root).generic_string(), entry.path()});
    }
    // Directory iteration has no set order; sorting gives the same files the same list each time.
    std::ranges::sort(files, {}, &File::Name);
    return files;
}

// A machine without a folder yet is a bundle without files: on the device from the start.
std::string ContentHost::CatalogueJson() const {
    std::string bundles;
    for (const auto& [address, folder] : _folders) {
        std::string files;
        for (const File& file : FilesOf(folder)) {
            const std::string bytes = Read(file.Path);
            if (!files.empty()) files += ",";
            // The file "a/b.bin" of "MachineSeven" gets the base address followed by
            // "MachineSeven/a/b.bin". Handle splits that at the first slash only, so names with
            // subfolders survive.
            files +=
                fmt::format(R"({{"name":{},"url":{},"sha256":"{}","bytes":{}}})", Quoted(file.Name),
                            Quoted(_baseUrl + address + "/" + file.Name), Sha256Hex(bytes), bytes.size());
        }
        if (!bundles.empty()) bundles += ",";
        bundles += fmt::format(R"({{"address":{},"files":[{}]}})", Quoted(address), files);
    }
    return fmt::format(R"({{"bundles":[{}]}})", bundles);
}

// Only a plain file name of the pictures' folder: nothing outside it can be asked for.
GatewayReply ContentHost::Picture(const std::string& name) const {
    // With no slash allowed and no dot in front, neither ".." nor a path passes. Capital letters
    // are refused too.
    const bool plain =
        !name.empty() &&
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-.") == std::string::npos &&
        name.front() != '.';
    std::error_code error;
    if (!plain || !fs::is_regular_file(_pictures / name, error)) return NotFound();
    const bool svg = name.ends_with(".svg");
    return {.Body = Read(_pictures / name), .ContentType = svg ? "image/svg+xml" : "image/png"};
}

GatewayReply ContentHost::Handle(std::string_view path) {
    // The path must start with Prefix, so callers ask Serves first; removing more than a view
    // holds is undefined.
    path.remove_prefix(std::string_view(Prefix).size());
    path = path.substr(0, path.find('?'));
    if (path == "catalogue.json") return {.Body = CatalogueJson()};
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return NotFound();
    const std::string address(path.substr(0, slash));
    const std::string name(path.substr(slash + 1));
    if (address == "pictures") return Picture(name);
    const auto folder = _folders.find(address);
    if (folder == _folders.end()) return NotFound();
    // Only a file that the catalogue lists is served: a name cannot reach outside the folder.
    for (const File& file : FilesOf(folder->second)) {
        if (file.Name != name) continue;
        // Counts by bundle, not by file: fetching three files of one machine adds 3.
        ++_downloads[address];
        std::string bytes = Read(file.Path);
        // erase returns 1 if the bundle was marked and clears the mark, so one download is spoilt.
        // Of 10 bytes the one at index 5 changes, and the size stays the same, so only the digest
        // shows it. An empty file uses up the mark unchanged.
        if (_corrupt.erase(address) && !bytes.empty()) bytes[bytes.size() / 2] ^= 0x5a;
        return {.Body = std::move(bytes),
                .ContentType = "application/octet-stream",
                .BytesPerSecond = BytesPerSecond};
    }
    return NotFound();
}

}  // namespace Quimbel::Sandbox

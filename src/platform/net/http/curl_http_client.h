#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/base/ref.h"
#include "platform/net/http/http_client.h"

namespace Quimbel {

// The HTTP client on libcurl's multi interface. It polls before every frame of the engine that is
// running when it is made, so replies are handled on the main thread; no call waits on the network.
// Only http and https are spoken, certificates are verified, and a reply of 400 or more fails its
// transfer with the status line as the error text, its body kept.
class CurlHttpClient final : public HttpClient, public Tracked {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpTransferHandle Send(HttpRequest request) override;
    void Poll() override;
    void MapHost(const std::string& host, int port) override;
    // Transfers sent and not yet completed.
    std::size_t Pending() const;

private:
    struct Multi;
    std::unique_ptr<Multi> _multi;
};

}  // namespace Quimbel

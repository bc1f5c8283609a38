#pragma once

#include "server/connection/smart_fox_server_connection.h"

namespace Quimbel {

// The web build's connection: a secure WebSocket on port 8444, its peer verified.
class WebGlSmartFoxServerConnection final : public SmartFoxServerConnection {
public:
    static constexpr std::int32_t SecurePort = 8444;

    explicit WebGlSmartFoxServerConnection(Injector& injector);
    void Connect() override;
};

}  // namespace Quimbel

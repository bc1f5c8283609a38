/*
 * Fixes the secure port and the production address at construction, after the base constructor has
 * set its own port, so that Connect only has to start a secure client through the shared steps.
 */
#include "server/connection/web_gl_smart_fox_server_connection.h"

#include "core/helpers/log_helper.h"

namespace Quimbel {

WebGlSmartFoxServerConnection::WebGlSmartFoxServerConnection(Injector& injector)
    : SmartFoxServerConnection(injector) {
    SetPort(SecurePort);
    LogHelper::Log("Using saved environment - Production");
    SetAddress(GetServerUrlByEnvironment(ServerEnvironment::Production));
}

void WebGlSmartFoxServerConnection::Connect() {
    LogHelper::Log("WebGlSmartFoxServerConnection.Connect()");
    ConnectClient(true);
}

}  // namespace Quimbel

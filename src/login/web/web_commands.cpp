#include "login/web/web_commands.h"

#include "core/helpers/log_helper.h"

namespace Quimbel {

void WebGLLoginRequestCommand::Execute(std::string_view, const Payload& payload) {
    LogHelper::Log("WebGLLoginRequestCommand.Execute() - payload: " + payload.ToString());
}

// The post's text is what the page would be handed; there is no page to hand it to yet.
void WebGLSharePostRequestCommand::Execute(std::string_view, const Payload& payload) {
    (void)payload.ToString();
}

}  // namespace Quimbel

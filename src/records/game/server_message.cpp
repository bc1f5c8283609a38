#include "records/game/server_message.h"

namespace Quimbel::GameServer {

std::optional<ServerMessage> ServerMessage::Parse(std::string_view bytes, std::string& error,
                                                  const Json::Limits& limits) {
    auto document = Json::Document::Parse(bytes, error, limits);
    if (!document) return std::nullopt;
    if (document->Root().Type() != Json::Kind::Object) {
        error = "a message is an object, not " + std::string(document->Root().TypeName());
        return std::nullopt;
    }
    ServerMessage message(std::move(*document));
    if (const auto command = message._document.Root().Find("cmd");
        command && command->Type() == Json::Kind::Text) {
        message._command = command->NumberOrText();
    }
    return message;
}

std::optional<Json::Value> ServerMessage::Params() const {
    auto params = _document.Root().Find("params");
    if (!params || params->IsNull()) return std::nullopt;
    return params;
}

void LogDroppedReply(std::string_view command, std::string_view why) {
    Log::Warning("Dropped the game server's \"" + std::string(command) + "\": " + std::string(why));
}

}  // namespace Quimbel::GameServer

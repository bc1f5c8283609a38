/*
 * Parses a frame into a message and picks out its type, command and parameters. Type and command
 * are copied once at parsing, while the parameters are looked up in the kept document at each
 * call.
 */
#include "records/game/server_message.h"

namespace Quimbel::GameServer {
namespace {

// A number under the key gives none, unlike a record's text field, which would take it.
std::optional<std::string> TextMember(Json::Value object, std::string_view key) {
    const auto member = object.Find(key);
    if (!member || member->Type() != Json::Kind::Text) return std::nullopt;
    return member->NumberOrText();
}

}  // namespace

std::optional<ServerMessage> ServerMessage::Parse(std::string_view bytes, std::string& error,
                                                  const Json::Limits& limits) {
    auto document = Json::Document::Parse(bytes, error, limits);
    if (document && document->Root().Type() != Json::Kind::Object) {
        error = "a message is an object, not " + std::string(document->Root().TypeName());
        // Valid JSON that is not an object joins the path of a parse failure, so both are logged
        // in one place.
        document.reset();
    }
    if (!document) {
        Log::Warning("Dropped a game-server message: " + error);
        return std::nullopt;
    }
    ServerMessage message(std::move(*document));
    // Read through the message, since the local document has been moved from.
    message._type = TextMember(message.Root(), "t");
    message._command = TextMember(message.Root(), "cmd");
    return message;
}

std::optional<Json::Value> ServerMessage::Params() const {
    auto params = _document.Root().Find("params");
    // Null counts as absent, so ConvertReply answers both with the same failed model.
    if (!params || params->IsNull()) return std::nullopt;
    return params;
}

void LogDroppedReply(std::string_view command, std::string_view why) {
    Log::Warning("Dropped the game server's \"" + std::string(command) + "\": " + std::string(why));
}

}  // namespace Quimbel::GameServer

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/base/log.h"
#include "records/json/json_reader.h"
#include "records/json/json_value.h"
#include "records/json/json_writer.h"

// One message of the game server on the wire: a JSON object with its type under "t" and, for an
// extension reply or push, the command's name under "cmd" and its record under "params", each record
// tagged with its class under "$class". Read it from the frame's own bytes, so that numbers keep the
// digits they were written with.
namespace Quimbel::GameServer {

inline constexpr std::string_view MissingParameters = "Parameters not received from server.";
inline constexpr std::string_view MissingAmount = "Amount not received from server.";

class ServerMessage {
public:
    // Reads a message within the limits; on failure gives none, logs it and says why in `error`.
    static std::optional<ServerMessage> Parse(std::string_view bytes, std::string& error,
                                              const Json::Limits& limits = {});

    // None when the message has no type, or names no command.
    const std::optional<std::string>& Type() const { return _type; }
    const std::optional<std::string>& Command() const { return _command; }
    Json::Value Root() const { return _document.Root(); }
    // None when the message has no parameters, or null for them.
    std::optional<Json::Value> Params() const;

private:
    explicit ServerMessage(Json::Document document) : _document(std::move(document)) {}

    Json::Document _document;
    std::optional<std::string> _type;
    std::optional<std::string> _command;
};

// The message text of a command and its record.
template <class R>
std::string WriteMessage(std::string_view command, const R& record) {
    Json::Document document;
    Json::Out root(document.Mutable());
    root.Member("cmd").Text(command);
    Json::WriteValue(root.Member("params"), record);
    return document.Dump();
}

void LogDroppedReply(std::string_view command, std::string_view why);

// The model of a reply by the rules every reply follows: without parameters, a failed model that says
// so; a record that cannot be read or gives no model, none and a log line; otherwise the model, marked
// successful whatever its record said. A record whose amount is all it carries says whether it came
// (`HasAmount`): without it, a failed model and a log line, so that no balance is taken for 0.
template <class R>
std::optional<typename R::Model> ConvertReply(std::string_view command, std::optional<Json::Value> params) {
    using Model = typename R::Model;
    if (!params) {
        Model failed{};
        SetFailure(failed, std::string(MissingParameters));
        return failed;
    }
    std::string error;
    const auto record = Json::Read<R>(*params, error);
    if (!record) {
        LogDroppedReply(command, error);
        return std::nullopt;
    }
    if constexpr (requires { record->HasAmount(); }) {
        if (!record->HasAmount()) {
            Log::Warning("The game server's \"" + std::string(command) + "\" came without its amount");
            Model failed{};
            SetFailure(failed, std::string(MissingAmount));
            return failed;
        }
    }
    auto model = record->ToModel();
    if (!model) {
        Log::Warning("Model is null at handleEvent");
        return std::nullopt;
    }
    model->IsSuccess = true;
    return model;
}

}  // namespace Quimbel::GameServer

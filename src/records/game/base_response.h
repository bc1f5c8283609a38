#pragma once

#include <optional>
#include <string>

namespace Quimbel::GameServer::Response {

// The base of every game-server result: the converted models and the connection's own records. A
// server-side failure arrives as its own record or as an error text in one; IsSuccess says only
// whether the reply carried its record at all.
struct BaseGameServerResponse {
    bool IsSuccess = false;
    std::optional<std::string> ErrorMessage;
};

// Marks a result that came without its record. A model with an error text of its own has it set too
// (see ScratchCardResponseModel).
inline void SetFailure(BaseGameServerResponse& result, std::string message) {
    result.IsSuccess = false;
    result.ErrorMessage = std::move(message);
}

}  // namespace Quimbel::GameServer::Response

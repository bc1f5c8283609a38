#pragma once

#include <memory>
#include <string>

#include "platform/net/gameserver/game_room.h"
#include "platform/net/gameserver/wire_json.h"

// The rooms, users and variables of the game server's messages, for the client library's sources.
namespace Quimbel::Net::Wire {

GameVariable ReadVariable(std::string name, const Tree& value);
// An object of name to value; anything else holds no variables.
GameVariables ReadVariables(const Tree* object);
// {"id", "name", "playerId", "vars"}.
GameUser ReadUser(const Tree& user);
// {"id", "name", "groupId", "vars"}; the users are the caller's to place.
void ReadRoom(const Tree& room, GameRoom& out);

}  // namespace Quimbel::Net::Wire

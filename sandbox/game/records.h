#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace Quimbel::Sandbox {

struct Customer;
struct Machine;
class Catalogue;

// The class-serialised records of the game server's replies, built as JSON with their full class
// names under "$class".
namespace Records {

nlohmann::json Make(const std::string& className, nlohmann::json fields);
// Full class names under the two package roots.
std::string Ext(const std::string& name);  // com.vevuzudododu.extensions.model.<name>
std::string Lum(const std::string& name);  // com.vevuzudododu.lumora.<name>

// Someone in a room: a customer or a computer player.
struct Person {
    int UserId = 0;
    std::string Name;  // the customer id; a computer player's own name
    std::string FullName;
    std::int64_t Balance = 0;
    std::int64_t Experience = 0;
    int RoomId = 0;
    int Seat = 0;         // 1-based
    std::string Picture;  // its address, or empty
};

nlohmann::json User(const Person& person);    // a user of the room messages
nlohmann::json UserVO(const Person& person);  // the seat records' player
nlohmann::json Login(const Customer& customer, double secondsToHourly);
nlohmann::json RoomBets(const Catalogue& catalogue);
nlohmann::json MoneyUpdate(std::int64_t balance);
nlohmann::json Error(const std::string& title, const std::string& message, int id);

}  // namespace Records
}  // namespace Quimbel::Sandbox

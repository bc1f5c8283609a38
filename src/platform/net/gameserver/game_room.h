#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quimbel::Net {

// A room or user variable as the server set it: a text, a number, a flag or a JSON object.
class GameVariable {
public:
    enum class Kind { Null, Bool, Integer, Number, Text, Object };

    std::string Name;
    Kind Type = Kind::Null;

    bool IsNull() const { return Type == Kind::Null; }
    bool GetBool() const { return Type == Kind::Bool ? _flag : Type == Kind::Integer && _integer != 0; }
    // A number (a fraction truncated, beyond the 64-bit range the nearest end, not finite 0), or a
    // text that holds an integer; 0 for anything else.
    std::int64_t GetInt() const;
    double GetDouble() const;
    // A text as it stands; any other value as its JSON.
    std::string GetText() const;
    // The value's JSON.
    const std::string& Json() const { return _json; }

    // Reads a value from its JSON text; an unreadable text is a null variable.
    static GameVariable FromJson(std::string name, std::string_view json);

private:
    friend struct VariableAccess;
    bool _flag = false;
    std::int64_t _integer = 0;
    double _number = 0;
    std::string _text;
    std::string _json = "null";
};

using GameVariables = std::vector<GameVariable>;

// The variable of that name, or none.
const GameVariable* FindVariable(const GameVariables& variables, std::string_view name);
// Sets each variable by name: a null one removes its name.
void MergeVariables(GameVariables& into, const GameVariables& changed);

// A user the client knows: the local one, or one in a room it has joined.
struct GameUser {
    int Id = 0;
    std::string Name;
    int PlayerId = 0;
    GameVariables Variables;

    const GameVariable* GetVariable(std::string_view name) const { return FindVariable(Variables, name); }
    bool ContainsVariable(std::string_view name) const { return GetVariable(name) != nullptr; }
};

// A room of the zone. The users are known only in the rooms the client has joined.
struct GameRoom {
    int Id = 0;
    std::string Name;
    std::string GroupId;
    GameVariables Variables;
    std::vector<std::shared_ptr<GameUser>> Users;
    bool IsJoined = false;

    const GameVariable* GetVariable(std::string_view name) const { return FindVariable(Variables, name); }
    bool ContainsVariable(std::string_view name) const { return GetVariable(name) != nullptr; }
    const std::vector<std::shared_ptr<GameUser>>& UserList() const { return Users; }
    std::shared_ptr<GameUser> GetUserById(int id) const;
};

}  // namespace Quimbel::Net

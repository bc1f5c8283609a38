#include "platform/net/gameserver/game_room.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/net/gameserver/wire_records.h"

namespace Quimbel::Net {

struct VariableAccess {
    static GameVariable Read(std::string name, const Wire::Tree& value) {
        GameVariable variable;
        variable.Name = std::move(name);
        variable._json = Wire::Dump(value);
        if (value.is_boolean()) {
            variable.Type = GameVariable::Kind::Bool;
            variable._flag = value.get<bool>();
        } else if (value.is_number_integer()) {
            variable.Type = GameVariable::Kind::Integer;
            variable._integer = value.is_number_unsigned()
                                    ? static_cast<std::int64_t>(value.get<std::uint64_t>())
                                    : value.get<std::int64_t>();
        } else if (value.is_binary() || value.is_number_float()) {
            variable.Type = GameVariable::Kind::Number;
            const std::string& digits = variable._json;
            std::from_chars(digits.data(), digits.data() + digits.size(), variable._number);
        } else if (value.is_string()) {
            variable.Type = GameVariable::Kind::Text;
            variable._text = value.get<std::string>();
        } else if (value.is_object() || value.is_array()) {
            variable.Type = GameVariable::Kind::Object;
        }
        return variable;
    }
};

namespace {

// The server may send any double: casting one outside the 64-bit range is undefined.
std::int64_t ClampedInteger(double number) {
    if (!std::isfinite(number)) return 0;
    if (number >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    if (number < -0x1p63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(number);
}

}  // namespace

std::int64_t GameVariable::GetInt() const {
    switch (Type) {
        case Kind::Integer: return _integer;
        case Kind::Number: return ClampedInteger(_number);
        case Kind::Bool: return _flag ? 1 : 0;
        case Kind::Text: {
            std::int64_t value = 0;
            const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
            return error == std::errc() && end == _text.data() + _text.size() ? value : 0;
        }
        default: return 0;
    }
}

double GameVariable::GetDouble() const {
    return Type == Kind::Number ? _number : static_cast<double>(GetInt());
}

std::string GameVariable::GetText() const {
    return Type == Kind::Text ? _text : _json;
}

GameVariable GameVariable::FromJson(std::string name, std::string_view json) {
    Wire::Tree tree;
    std::string error;
    if (!Wire::Parse(json, tree, error)) tree = nullptr;
    return VariableAccess::Read(std::move(name), tree);
}

const GameVariable* FindVariable(const GameVariables& variables, std::string_view name) {
    const auto found = std::find_if(variables.begin(), variables.end(),
                                    [&](const GameVariable& variable) { return variable.Name == name; });
    return found == variables.end() ? nullptr : &*found;
}

void MergeVariables(GameVariables& into, const GameVariables& changed) {
    for (const GameVariable& variable : changed) {
        std::erase_if(into, [&](const GameVariable& old) { return old.Name == variable.Name; });
        if (!variable.IsNull()) into.push_back(variable);
    }
}

std::shared_ptr<GameUser> GameRoom::GetUserById(int id) const {
    const auto found =
        std::find_if(Users.begin(), Users.end(), [&](const auto& user) { return user->Id == id; });
    return found == Users.end() ? nullptr : *found;
}

namespace Wire {

GameVariable ReadVariable(std::string name, const Tree& value) {
    return VariableAccess::Read(std::move(name), value);
}

GameVariables ReadVariables(const Tree* object) {
    GameVariables variables;
    if (!object || !object->is_object()) return variables;
    for (const auto& [name, value] : object->items()) variables.push_back(ReadVariable(name, value));
    return variables;
}

GameUser ReadUser(const Tree& user) {
    GameUser out;
    out.Id = static_cast<int>(IntegerOf(user, "id"));
    out.Name = TextOf(user, "name");
    out.PlayerId = static_cast<int>(IntegerOf(user, "playerId"));
    out.Variables = ReadVariables(MemberOf(user, "vars"));
    return out;
}

void ReadRoom(const Tree& room, GameRoom& out) {
    out.Id = static_cast<int>(IntegerOf(room, "id"));
    out.Name = TextOf(room, "name");
    out.GroupId = TextOf(room, "groupId");
    out.Variables = ReadVariables(MemberOf(room, "vars"));
}

}  // namespace Wire
}  // namespace Quimbel::Net

#pragma once

#include <string>
#include <string_view>

namespace Quimbel {

class Object;
class Component;

// The levels of a settings check's line.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

namespace Extensions {

// Checks a component's settings as it starts, and says which one is missing.
class ObjectExtensions {
public:
    // Returns the condition; when it is false, first logs "'<object>' has invalid '<variable>' value"
    // at the level given. An object or component is written as its name and its type in parentheses.
    static bool Check(const Component& obj, std::string_view variableName, bool condition,
                      LogType logType = LogType::Error);
    static bool Check(const Object& obj, std::string_view variableName, bool condition,
                      LogType logType = LogType::Error);
    static bool Check(std::string_view obj, std::string_view variableName, bool condition,
                      LogType logType = LogType::Error);

private:
    static void Log(const std::string& message, LogType logType);
};

}  // namespace Extensions

}  // namespace Quimbel

// The same check under the name that older components use.
namespace Additions {
using Quimbel::Extensions::ObjectExtensions;
}

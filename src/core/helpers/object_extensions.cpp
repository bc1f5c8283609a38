/*
 * Reports invalid settings and passes the tested condition back to the caller. The Component and
 * Object overloads only build a descriptive name, then hand over to the text overload, which
 * writes through Log.
 */
#include "core/helpers/object_extensions.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "platform/engine/base/log.h"
#include "platform/engine/objects/object.h"

namespace Quimbel::Extensions {
namespace {

// Keeps what follows the last "::", so a type Quimbel::Reel reads "Reel"; a name without a
// namespace is returned whole.
std::string Unqualified(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

bool ObjectExtensions::Check(const Component& obj, std::string_view variableName, bool condition,
                             LogType logType) {
    // Returning here spares a passing check the demangling and formatting.
    if (condition) return true;
    return Check(fmt::format("{} ({})", obj.GetObject().Name(), Unqualified(typeid(obj))), variableName,
                 condition, logType);
}

bool ObjectExtensions::Check(const Object& obj, std::string_view variableName, bool condition,
                             LogType logType) {
    if (condition) return true;
    return Check(fmt::format("{} (Object)", obj.Name()), variableName, condition, logType);
}

bool ObjectExtensions::Check(std::string_view obj, std::string_view variableName, bool condition,
                             LogType logType) {
    if (!condition) Log(fmt::format("'{}' has invalid '{}' value", obj, variableName), logType);
    return condition;
}

void ObjectExtensions::Log(const std::string& message, LogType logType) {
    switch (logType) {
        case LogType::Log: Quimbel::Log::Info(message); break;
        case LogType::Warning: Quimbel::Log::Warning(message); break;
        // Assert and Exception are written as errors too, as is a value outside the enum; nothing
        // is thrown or stopped.
        default: Quimbel::Log::Error(message); break;
    }
}

}  // namespace Quimbel::Extensions

/*
 * Stamps a message with time and sender and routes it by severity. The public calls differ only in
 * the Kind they pass to Write, which fills in the sender, has Line build the text and picks the
 * log level. Errors take a second path through the events bus.
 */
#include "core/helpers/log_helper.h"

#include <fmt/format.h>

#include <ctime>
#include <string>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "platform/engine/base/log.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

enum class Kind { Log, Warning, Error, Assert };

std::string Line(std::string_view msg, std::string_view sender) {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time().Now());
    std::tm local{};
    // The reentrant form fills the caller's own buffer instead of one shared by the process.
    localtime_r(&now, &local);
    return fmt::format("[{:02}:{:02}:{:02}] [{}]: {}", local.tm_hour, local.tm_min, local.tm_sec, sender,
                       msg);
}

void Write(Kind kind, std::string_view msg, std::string_view sender) {
    // Leaves before the clock is read or text is built, so the default case below is reached by
    // Error alone.
    if (kind == Kind::Assert) return;
    if (sender.empty()) sender = "Generic";
    const std::string line = Line(msg, sender);
    switch (kind) {
        case Kind::Log: Log::Write(Log::Level::Info, line); break;
        case Kind::Warning: Log::Write(Log::Level::Warning, line); break;
        default:
            Log::Write(Log::Level::Error, line);
            // The event carries the finished line, time stamp included, and the sender after
            // "Generic" has been filled in.
            EventsManager::Instance().Publish(
                NotificationNames::SendAnalytics,
                AnalyticsVo(std::string(AnalyticsConsts::TrackAppsflyerEvent), std::string(sender), line));
            break;
    }
}

}  // namespace

void LogHelper::Log(std::string_view msg, std::string_view sender) {
    Write(Kind::Log, msg, sender);
}

void LogHelper::Warning(std::string_view msg, std::string_view sender) {
    Write(Kind::Warning, msg, sender);
}

void LogHelper::Error(std::string_view msg, std::string_view sender) {
    Write(Kind::Error, msg, sender);
}

void LogHelper::Assert(std::string_view msg, std::string_view sender) {
    Write(Kind::Assert, msg, sender);
}

}  // namespace Quimbel

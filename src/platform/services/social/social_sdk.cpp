/*
 * Implements the social network that refuses everything and the one that records what it is asked.
 * In the recording one, Init queues completions until CompleteInit releases them, and a sign-in
 * parks its callback until AnswerLogin delivers a result.
 */
#include <fmt/format.h>

#include "platform/engine/base/log.h"
#include "platform/services/social/recording_social_sdk.h"

namespace Quimbel {

void UnavailableSocialSdk::Init(Completion) {
    Log::Info("Social sign-in is not available on this platform");
}

void UnavailableSocialSdk::LogInWithReadPermissions(std::vector<std::string>, LoginCallback callback) {
    if (callback) callback({.Error = "Social sign-in is not available on this platform."});
}

void UnavailableSocialSdk::GraphRequest(std::string, GraphCallback callback) {
    // An empty map: the caller gets an answer, but with no fields in it.
    if (callback) callback({});
}

void RecordingSocialSdk::Init(Completion onInitComplete) {
    Record("Init");
    // Queued before InitAtOnce is looked at, so that CompleteInit finds this completion too.
    if (onInitComplete) _initCompletions.push_back(std::move(onInitComplete));
    if (InitAtOnce) CompleteInit();
}

// Every caller that asked before the SDK was ready hears of it, in the order they asked.
void RecordingSocialSdk::CompleteInit() {
    _initialized = true;
    // The list is emptied before the first call, so a completion that calls Init again adds to a
    // fresh list and not to the one being walked.
    for (Completion& completion : std::exchange(_initCompletions, {})) completion();
}

void RecordingSocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                  LoginCallback callback) {
    Record("LogIn");
    LoginPermissions = std::move(permissions);
    // There is room for one sign-in: a second call replaces the first callback, which is then
    // never called.
    _login = std::move(callback);
}

bool RecordingSocialSdk::AnswerLogin(SocialLoginResult result) {
    // Taken out before it is called, so a callback that starts another sign-in does not have its
    // new one wiped.
    auto callback = std::exchange(_login, nullptr);
    if (!callback) return false;
    // Kept before the callback runs, so the callback already sees IsLoggedIn as true. A cancelled
    // or failed sign-in leaves an earlier token in place.
    if (result.Token) Token = result.Token;
    callback(result);
    return true;
}

void RecordingSocialSdk::LogOut() {
    Record("LogOut");
    Token.reset();
}

void RecordingSocialSdk::GraphRequest(std::string path, GraphCallback callback) {
    Record("Graph " + path);
    if (callback) callback(GraphAnswer);
}

void RecordingSocialSdk::LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                                     const AppEventParameters& parameters) {
    Events.push_back({std::string(name), valueToSum, parameters});
}

const AppEventValue* RecordingSocialSdk::AppEvent::Find(std::string_view key) const {
    for (const auto& [name, value] : Parameters) {
        // With duplicate names the first one wins.
        if (name == key) return &value;
    }
    return nullptr;
}

std::string RecordingSocialSdk::AppEvent::Text(std::string_view key) const {
    const AppEventValue* value = Find(key);
    if (!value) return {};
    return std::visit(
        [](const auto& each) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(each)>, std::string>) {
                return each;
            } else {
                return fmt::format("{}", each);
            }
        },
        *value);
}

std::vector<std::string> RecordingSocialSdk::AppEvent::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [name, value] : Parameters) keys.push_back(name);
    return keys;
}

}  // namespace Quimbel

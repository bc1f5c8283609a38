#pragma once

#include <functional>
#include <string>

#include "platform/services/sandbox/sandbox_sheet.h"
#include "platform/services/social/recording_social_sdk.h"

namespace Quimbel {

// The player that the sandbox's social network signs in.
struct SandboxPlayer {
    std::string Id = "100000000000001";
    std::string Name = "Sunny Tester";
};

// The social network of the sandbox: ready at once, and its sign-in is a sheet over the game with
// accept, cancel and error. Accepting signs the test player in with a token from `issueToken`, which
// the sandbox's gateway then accepts. App events go to the log and nowhere else.
class SandboxSocialSdk final : public RecordingSocialSdk {
public:
    using TokenIssuer = std::function<std::string(const SandboxPlayer& player)>;
    using Sheet = std::function<void(const SandboxSheetRequest&, SandboxSheet::Answer)>;

    explicit SandboxSocialSdk(TokenIssuer issueToken, Sheet sheet = ShowSandboxSheet,
                              SandboxPlayer player = {});

    void LogInWithReadPermissions(std::vector<std::string> permissions, LoginCallback callback) override;
    void LogAppEvent(std::string_view name, std::optional<double> valueToSum,
                     const AppEventParameters& parameters) override;

    const SandboxPlayer& Player() const { return _player; }
    static constexpr const char* FailureText = "The sandbox's sign-in failed, as asked.";

private:
    void Answer(SandboxChoice choice);

    TokenIssuer _issueToken;
    Sheet _sheet;
    SandboxPlayer _player;
};

}  // namespace Quimbel

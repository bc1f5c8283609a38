/*
 * Puts a sheet in front of the recording SDK's sign-in. The base class holds the waiting callback,
 * the sheet's choice arrives in Answer, and AnswerLogin passes it to the game as a token, a
 * cancellation or an error.
 */
#include "platform/services/social/sandbox_social_sdk.h"

#include <fmt/format.h>

#include <cctype>

#include "platform/engine/base/log.h"

namespace Quimbel {
namespace {

std::string Upper(std::string text) {
    // Without the cast to unsigned char, a negative char would be undefined behaviour in toupper.
    for (char& each : text) each = static_cast<char>(std::toupper(static_cast<unsigned char>(each)));
    return text;
}

}  // namespace

SandboxSocialSdk::SandboxSocialSdk(TokenIssuer issueToken, Sheet sheet, SandboxPlayer player)
    : _issueToken(std::move(issueToken)), _sheet(std::move(sheet)), _player(std::move(player)) {}

void SandboxSocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                                LoginCallback callback) {
    // Exactly one permission, public_profile, gets the first question; adding a second one gets
    // the other.
    const bool profileOnly = permissions.size() == 1 && permissions.front() == "public_profile";
    // A sheet that is up already answers the newest sign-in.
    const bool showing = LoginPending();
    // This stores the new callback, so LoginPending had to be read before it; read afterwards, it
    // would be true for the first sign-in too and no sheet would open.
    RecordingSocialSdk::LogInWithReadPermissions(std::move(permissions), std::move(callback));
    if (showing) return;
    _sheet({.Service = "Social sign-in",
            .Question = profileOnly ? "Lumora would like your name and profile picture."
                                    : "Lumora would like to read your profile.",
            .AcceptText = "CONTINUE AS " + Upper(_player.Name),
            .Player = _player.Name},
           [this](SandboxChoice choice) { Answer(choice); });
}

void SandboxSocialSdk::Answer(SandboxChoice choice) {
    switch (choice) {
        case SandboxChoice::Accept:
            AnswerLogin({.Token = AccessToken{_issueToken(_player), _player.Id}});
            break;
        case SandboxChoice::Cancel: AnswerLogin({.Cancelled = true}); break;
        case SandboxChoice::Error: AnswerLogin({.Error = FailureText}); break;
    }
}

void SandboxSocialSdk::LogAppEvent(std::string_view name, std::optional<double>, const AppEventParameters&) {
    Log::Info(fmt::format("Sandbox app event {}", name));
}

}  // namespace Quimbel

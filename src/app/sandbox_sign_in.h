#pragma once

#include <functional>
#include <string>

namespace Quimbel {

class Injector;

// Hands out an access token that the sandbox's gateway accepts: (provider, id, name) to the token.
using SocialTokenIssuer =
    std::function<std::string(const std::string& provider, const std::string& id, const std::string& name)>;

// The sandbox's social network in place of the platform's: its sign-in is a sheet over the game, and
// accepting signs the test player in with a token from `issue`. Bind it before the composition root.
void UseSandboxSocialNetwork(Injector& project, SocialTokenIssuer issue);

// The sandbox's store in place of the platform's: a purchase is a sheet over the game with pay,
// cancel and decline, and what was paid stays open on the device until it is confirmed.
void UseSandboxStore(Injector& project);

}  // namespace Quimbel

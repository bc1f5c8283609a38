#pragma once

#include <string>
#include <vector>

namespace Quimbel::Sandbox {

// The host names the sandbox answers for: the client's servers as its build settings name them.
struct Hosts {
    std::string Gateway;
    std::string Content;      // the content server's host
    std::string ContentBase;  // its address of the bundles, ending in "/"
    std::vector<std::string> GameServer;
};

Hosts BuildHosts();

// The two fixed texts around a device id in the guest token, as the deployment sets them.
struct GuestTokenTexts {
    std::string Prefix, Suffix;
};
GuestTokenTexts BuildGuestTokenTexts();

// The full address of a picture that the gateway serves under "pictures/".
std::string PictureAddress(const std::string& name);

}  // namespace Quimbel::Sandbox

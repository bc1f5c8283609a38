/*
 * Puts the sandbox's social network and store behind the platform's interfaces, so the composition
 * root, finding them already bound, leaves its unavailable ones out.
 */
#include "app/sandbox_sign_in.h"

#include "platform/engine/inject/injector.h"
#include "platform/services/social/sandbox_social_sdk.h"
#include "platform/services/store/sandbox_store_service.h"

namespace Quimbel {

void UseSandboxSocialNetwork(Injector& project, SocialTokenIssuer issue) {
    project.BindSingle<ISocialSdk>([issue = std::move(issue)](Injector&) {
        // The SDK's callback keeps its own copy of the issuer.
        return std::make_shared<SandboxSocialSdk>(
            [issue](const SandboxPlayer& player) { return issue("facebook", player.Id, player.Name); });
    });
}

void UseSandboxStore(Injector& project) {
    project.BindSingle<Store::IStoreService, Store::SandboxStoreService>();
}

}  // namespace Quimbel

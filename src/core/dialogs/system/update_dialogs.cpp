/*
 * Sends the player to the store's listing from two places, the forced update dialog and the
 * optional update's banner. Both build the address with one function and open it through an
 * injected system bridge, doing nothing when there is none. The banner also drives its own intro
 * and the effects that follow it.
 */
#include "core/dialogs/system/update_dialogs.h"

#include "core/config/app_config.h"
#include "core/dialogs/dialog_manager.h"
#include "platform/engine/inject/injector.h"
#include "platform/engine/objects/object.h"
#include "platform/net/http/http_client.h"
#include "platform/services/system/system_bridge.h"

namespace Quimbel {

std::string StoreListingAddress() {
    return std::string(AppConfig::StoreListingUrl) + "?id=" + UrlEncode(AppConfig::AppPackage);
}

ForceUpdateDialogData::ForceUpdateDialogData()
    : BaseDialogData(DialogViewType::ForceUpdate, Quimbel::Priority::Normal, DialogType::UI) {}

void ForceUpdateDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _system = injector.TryGet<ISystemBridge>();
}

void ForceUpdateDialog::Start() {
    DialogManager::Instance().DialogDoneLoading();
}

void ForceUpdateDialog::OpenStoreUpdate() {
    if (_system) _system->OpenAddress(StoreListingAddress());
}

void SoftUpdate::Inject(Injector& injector) {
    BaseBehaviour::Inject(injector);
    _system = injector.TryGet<ISystemBridge>();
}

void SoftUpdate::OpenStoreUpdate() {
    if (_system) _system->OpenAddress(StoreListingAddress());
}

void SoftUpdate::StartIntroAnim() {
    // The animator is looked up on the banner itself; without one the banner stays in its current
    // state.
    if (auto* animator = Get<Animator>()) animator->SetInteger("soft", 1);
}

void SoftUpdate::PlayRichAnim() {
    // Each effect is optional and starts without the other.
    if (fireworksParticle) fireworksParticle->SetActive(true);
    if (richSpineAnim) richSpineAnim->Play("animation");
}

}  // namespace Quimbel

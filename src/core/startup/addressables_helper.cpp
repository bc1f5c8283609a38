/*
 * Downloads the lobby content and reports the outcome: success goes out on the bus, failure opens
 * a dialog whose exits lead back to InitLobbyAssets. Each attempt also asks for the download size,
 * which is only stored and logged. The handle in async is shared state: GetPercentage reads
 * whichever attempt was started last.
 */
#include "core/startup/addressables_helper.h"

#include <fmt/format.h>

#include "core/bus/notification_names.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/number_format.h"
#include "core/models/screens_and_dialogs_model.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/bundles/content_bundles.h"

namespace Quimbel {

void AddressablesHelper::Inject(Injector& injector) {
    BaseBehaviourSingleton::Inject(injector);
    _bundles = injector.TryGet<ContentBundles>();
}

void AddressablesHelper::InitLobbyAssets() {
    // The bundle system is optional at injection, so without it no download starts and nothing is
    // published.
    if (!_bundles) {
        logError("No content-bundle system to download the lobby with");
        return;
    }
    // Screen names double as content addresses.
    const std::string address = EnumName(eScreenType::Lobby);
    // A new attempt replaces the handle, so the progress shown falls back to that of the new
    // download.
    async = _bundles->DownloadDependencies(address);
    async->OnCompleted(Weak(*this, &AddressablesHelper::OnLobbyDone));
    _bundles->GetDownloadSize(address)->OnCompleted(Weak(*this, &AddressablesHelper::GetSize));
}

float AddressablesHelper::GetPercentage() const {
    return async ? async->Progress : 0;
}

void AddressablesHelper::ShowPercentage(const Ref<Label>& textRef) const {
    const float progress = GetPercentage();
    if (progress == 0 || !textRef) return;
    textRef->SetText(NumberFormat::Format(progress * 100.0, "##.##") + "%");
}

void AddressablesHelper::OnLobbyDone(const Operation& handle) {
    log("############## OnLobbyDone");
    if (handle.Succeeded()) {
        EventsManager::Instance().Publish<std::string>(NotificationNames::ValidateBeforeLobby, "lobbyReady");
    } else {
        OfferRetry(handle.Error());
    }
}

void AddressablesHelper::GetSize(const Operation& handle) {
    // Megabytes are decimal here: 25,500,000 bytes become 25.5.
    DownloadSize = static_cast<float>(handle.Bytes) / 1'000'000.0f;
    log(fmt::format("############## DownloadSize = {}", DownloadSize));
}

// Nothing else opens the lobby gate, so a failed download would leave the player on the loading bar:
// every way out of the message retries. The close button does too, and the back key is held meanwhile.
void AddressablesHelper::OfferRetry(const std::string& error) {
    logWarning("The lobby content couldn't be downloaded: " + error);
    // More than one download can be started, and each may fail; the flag keeps a second failure
    // from stacking another dialog on the first.
    if (_retryOffered) return;
    _retryOffered = true;
    auto retry = Weak(*this, &AddressablesHelper::Retry);
    auto message =
        MakeDialog<GenericDialogData>("Oops!",
                                      "The lobby couldn't be downloaded.\nPlease check your connection "
                                      "and try again.",
                                      "RETRY", retry, std::nullopt, retry);
    message->BlocksExit = true;
    message->Show();
}

void AddressablesHelper::Retry() {
    // The flag must be lowered before the new attempt: if that failed with the flag still up,
    // OfferRetry would return early and the player would get no dialog.
    _retryOffered = false;
    InitLobbyAssets();
}

}  // namespace Quimbel

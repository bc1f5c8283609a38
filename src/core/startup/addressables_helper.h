#pragma once

#include <string>

#include "core/base/singletons.h"
#include "platform/engine/base/operation.h"
#include "platform/engine/draw/label.h"

namespace Quimbel {

class ContentBundles;
struct ScreensAndDialogsModel;

// Brings the lobby's content onto the device and then tells the lobby gate "lobbyReady". The
// start-up screen and the login screen both start it; each download that succeeds reports.
class AddressablesHelper final : public BaseBehaviourSingleton<AddressablesHelper> {
public:
    float DownloadSize = 0;  // megabytes
    OperationHandle async;   // the running or last download of the lobby content

    void InitLobbyAssets();
    // The download's progress, 0 to 1; 0 before any has started.
    float GetPercentage() const;
    // Writes the progress as "12.3%", leaving the text alone while there is none.
    void ShowPercentage(const Ref<Label>& textRef) const;

    void OnLobbyDone(const Operation& handle);
    void GetSize(const Operation& handle);

protected:
    void Inject(Injector& injector) override;

private:
    void OfferRetry(const std::string& error);
    void Retry();

    ContentBundles* _bundles = nullptr;
    bool _retryOffered = false;
};

}  // namespace Quimbel

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/singletons.h"
#include "core/bus/payloads.h"
#include "platform/engine/base/operation.h"
#include "platform/engine/scenes/scenes.h"

namespace Quimbel {

class ContentBundles;
struct ScreensAndDialogsModel;

// Enters a machine behind the lobby's preloader: downloads the machine's content while the preloader
// plays its entry, loads the machine scene beside the lobby once both are over, and unloads the lobby
// scenes when the player has a seat. One loader serves one entry and then removes itself.
class AP_ScreenManager final : public BaseBehaviourSingleton<AP_ScreenManager> {
public:
    OperationHandle machineAsyncOperation;
    bool DownloadDone = false;
    std::vector<Ref<Object>> m_SceneList;  // the scenes loaded when the entry began, then the machine's
    bool m_IsEnterAnimDone = false;
    bool m_IsExitAnimDone = false;
    bool m_IsSeatTaken = false;
    bool m_isLoadingMachine = false;
    std::string m_machine;

    // Begins an entry afresh; whatever an earlier one still waits for is ignored when it completes.
    void LoadMachineAdditive(const std::string& machineName, bool isLoaded);
    // The seat reply of the machine's room, successful or not. The machine controller's records come
    // with the game-server layer, whose seat reply on the type channel ends up here. The machine asks
    // for its seat once it has loaded, so a seat reply before then is another room's (a machine left
    // behind, another player's) and the lobby stays.
    void OnSeatTaken();
    void checkReady();

protected:
    void Inject(Injector& injector) override;
    void Awake() override;

private:
    void OnPreloaderEvent(const PreloaderEvent& event);
    void DownloadFinished(std::uint64_t entry, const Operation& download);
    void LoadMachine();
    void MachineLoaded(std::uint64_t entry, SceneLoadHandle load);
    void Abandon(const std::string& error);
    void RemovePreloader();
    void RemoveScenes(const std::string& text);

    ContentBundles* _bundles = nullptr;
    ScreensAndDialogsModel* _screensAndDialogsModel = nullptr;
    std::uint64_t _entry = 0;
    bool _machineLoaded = false;  // this entry's machine scene is in
};

}  // namespace Quimbel

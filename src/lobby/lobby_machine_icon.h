#pragma once

#include <cstdint>
#include <string>

#include "core/base/base_behaviour.h"
#include "platform/engine/base/operation.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"
#include "records/api/promotions_records.h"

namespace Quimbel {

class ContentBundles;
class ISystemBridge;
class LobbyScreen;

// One machine of the lobby grid: its picture and badge, whether its content is on the device, the
// download on the first tap when it is not, and the machine's opening on a tap when it is.
class LobbyMachineIcon : public BaseBehaviour {
public:
    std::string p_ServerName;
    std::string p_ClientName;
    bool p_MachineLoaded = false;

    // Set by the template's builder.
    Ref<Button> MachineButton;
    Ref<Object> p_LoadingIcon;   // the download under way, with its progress
    Ref<Object> p_DownloadIcon;  // the content is not on the device
    Ref<Object> p_newLabel, p_featuredLabel;
    Ref<Object> p_RewardTextHolder;
    Ref<Object> ProgressFill;  // scaled from the left by the download's progress
    Ref<Label> ProgressText;
    Ref<Image> Picture;
    Ref<Label> SymbolText, AccentText, TitleText;

    void SetLable(Api::MachineLable label);
    // The lobby's picture of this machine, when it has one; the argument is not used.
    void SetImage(bool unused);
    void OnMachineClick();
    void StartMachine(bool isLoaded);
    void SetInteractable(bool interactable);

    // The lottery's reward on the icon, counting up every two seconds towards the next milestone.
    Ref<Label> p_RewardText;
    void LotteryRewardDisplay();
    void LotteryDisplayOff();
    void StopRewardIncrease();
    bool LotteryActive() const { return m_LotteryActive; }
    bool IsDownloading() const { return _download && !_download->IsDone(); }

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    void SizeKnown(const Operation& query);
    void DownloadedMachine(const Operation& download);
    Routine FollowDownload(OperationHandle download);
    Routine lotteryRewardIncrease(std::uint64_t counter);
    void ShowProgress(float fraction);
    LobbyScreen* Lobby();

    bool m_isClicked = false;
    ContentBundles* _bundles = nullptr;
    ISystemBridge* _system = nullptr;
    Ref<LobbyScreen> m_lobbyScript;
    OperationHandle _download;
    bool m_LotteryActive = false;
    std::int64_t m_CurrentReward = 0;
    std::int64_t m_NextTickReward = 0;
    std::uint64_t m_RewardTextCoroutine = 0;  // the running counter's number; 0: none runs
    std::uint64_t _counters = 0;
};

}  // namespace Quimbel

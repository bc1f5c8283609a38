#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/base/base_behaviour.h"
#include "core/campaigns/campaigns_manager.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"
#include "records/api/promotions_records.h"
#include "records/api/vip_records.h"
#include "records/game/models/contest_models.h"

namespace Quimbel {

class ApiService;
class LobbyMachineIcon;
class LobbyElminiationMachineIcon;
class PromoBoxManager;
class SoftUpdate;
class SessionModel;
struct PromotionsModel;
struct ScreensAndDialogsModel;

// The art of one machine's icon, by the machine's client name.
struct LobbyIconArt {
    std::string Name;
    SpriteRef Picture;
    std::string Symbol, Accent, Title;
};

// The lobby: the grid of machine icons built from the machine list, the wheel button, the feature
// buttons, the lobby music and crowd, and once per login the gifts, campaigns and promo box.
class LobbyScreen final : public BaseBehaviour {
public:
    bool isMovingToMachine = false;
    bool showingDailyWheel = false;
    std::int64_t timeToDailyWheel = 0;
    std::vector<Ref<LobbyMachineIcon>> lobbyMachinesList;
    std::map<std::string, Ref<LobbyMachineIcon>> m_ActiveLotteryMachines;  // by server name

    // Set by the scene's builder.
    std::function<LobbyMachineIcon&(Object& container)> MachineIconTemplate;
    std::function<LobbyElminiationMachineIcon&(Object& container)> EliminationIconTemplate;
    Ref<Object> MachinesContainer;
    std::vector<LobbyIconArt> LobbyIconsList;
    Ref<Object> p_Preloader;
    Ref<Object> WheelBtn;  // its animator has the trigger "switch"
    Ref<Image> WheelOverlay;
    Ref<Object> DailyWheelButton, DailyWheelTimer, FireWheelText;
    Ref<Label> DailyWheelTimerText, FireWheelCostText;
    Ref<Button> WhatsHotBtn, GemClubBtn;
    Ref<PromoBoxManager> PromotionsBannersContainer;
    Ref<Image> LobbyBackground;
    Ref<SoftUpdate> softUpdate;
    ClipRef LobbyMusic, CrowdAudio, SirenAudio, CoinsAudio;

    const LobbyIconArt* IconArt(const std::string& clientName) const;

    // Button actions.
    void OnStoreClick();
    void OnWheelCLick();
    void OnWhatsHotClick();
    void OnZelvoClick();
    void OnGemClubClick();
    void OnHourlyBonusClick();

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    void InitMachines();
    void OnPromotionsLoaded(const std::string& text);
    void InitPromotions();
    void InitializeLoginBonuses();
    void InitializeCampaigns(bool login);
    CampaignsManager::Callback ShowLoginCampaigns() const;
    void OnWhatsHotResponse(const Api::WhatsHotVo& reply);
    void OnPromoBoxResponse(const Api::PromoBoxVO& reply);
    void EnableFeatureButtons(bool enable);
    void OnSFSConnectionLost(int code);
    void ShowSoftUpdate();
    void OnContestStateChange(const GameServer::Models::ContestStateResponseModel& record);
    void SetLotteryMachine(const std::string& serverName, LobbyMachineIcon& icon);
    void LotteryDataUpdate();
    void resetLotteryMachines();
    void OnDailyWheelCollected(const std::string& text);
    void SendLogzEvent(const std::string& name);
    Routine DailyWheelCountDown();
    Routine SwitchWheel();
    Routine ShowBonus(float seconds);
    Routine BackgroundSoundLoop();
    void PlayEffect(const ClipRef& clip);

    PromotionsModel* _promotions = nullptr;
    SessionModel* _session = nullptr;
    ScreensAndDialogsModel* _screens = nullptr;
    ApiService* _api = nullptr;
    // One countdown and one switcher run however often the promotions arrive.
    bool _countdownRunning = false;
    bool _switcherRunning = false;
    std::uint64_t _bonusTimer = 0;
};

}  // namespace Quimbel

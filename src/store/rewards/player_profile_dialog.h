#pragma once

#include <string>
#include <vector>

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/offers/reward_dialog_data.h"
#include "core/widgets/masked_slider.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"
#include "records/api/vip_records.h"
#include "records/game/models/hourly_models.h"

namespace Quimbel {

class ApiService;
class BaseServerConnection;
class EventsManager;
struct PromotionsModel;
class SessionModel;

// The player's own card: balances and best win from the game server, level and experience from the
// session, the VIP tier's frame and medal, and shortcuts to the VIP offers and the coin store.
class PlayerProfileDialog final : public BaseDialog<PlayerProfileDialogData> {
public:
    // How long the card waits for the game server before it shows what the session knows.
    static constexpr float ProfileWaitSeconds = 5;

    std::vector<SpriteRef> medals, userpicFrames;  // by VIP level, 0 to 6
    std::vector<std::string> medalNames;           // the tier text of each medal
    Ref<Image> UserFrame, VipMedal, DynamicImage;
    Ref<MaskedSlider> xpbar;
    Ref<Label> CurrentBalance, CurrentLevel, HighestBalance, HighestWin, TotalSpins, MedalText, UserName;
    Ref<Button> VipOfferButton;

    void OnClickVIPOffer();
    void OnClickPlusBalance();
    void Leave() { Dismiss(); }

protected:
    void Inject(Injector& injector) override;
    void Awake() override;
    void Start() override;

private:
    void OnUserData(const GameServer::Models::UserProfileResponseModel& profile);
    void handleGemClubData(const Api::GemClubVo& data);
    void ShowSession();
    void ShowName(const std::string& profileName);
    void ReportLoaded();
    void ProfileTimedOut();
    int VipLevel() const;

    SessionModel* _sessionModel = nullptr;
    EventsManager* _eventsManager = nullptr;
    BaseServerConnection* _connection = nullptr;
    PromotionsModel* _promotionsModel = nullptr;
    bool gotGemClub = false, gotSfsData = false, _reported = false;
};

}  // namespace Quimbel

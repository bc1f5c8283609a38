#pragma once

#include <string>
#include <vector>

#include "core/dialogs/base_dialog.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"
#include "records/api/reward_records.h"
#include "server/api/smart_link_dialog_data.h"

namespace Quimbel {

class ApiService;
class EventsManager;
struct PromotionsModel;
class SessionModel;

// What a smart link gave, shown as received: coins only in the first form, coins with the VIP boost
// and the player's medal in the second. Collecting only celebrates: the gateway has credited the coins
// already.
class SmartLinkDialog final : public BaseDialog<SmartLinkDialogData> {
public:
    Ref<Label> CoinsText, ButtonText;
    Ref<Button> CollectButton;
    Ref<Object> CoinParticle;

    void OnCollectClick();
    void Leave() { Dismiss(); }

protected:
    void Start() override;
};

class SmartLinkDialogNEW final : public BaseDialog<SmartLinkDialogData> {
public:
    std::vector<SpriteRef> medals;        // by VIP level, 0 to 6
    std::vector<std::string> medalNames;  // the tier text of each medal
    Ref<Label> CoinsText, PreBounsCoinsText, VipBonusText, MultiplyerText, ButtonText;
    Ref<Image> VipMedal;
    Ref<Button> CollectButton;
    Ref<Object> CoinParticle;

    void OnCollectClick();
    void Leave() { Dismiss(); }

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    void onCollectResponse(const Api::CollectSmartLinkResponse& reply);
    void Celebrate();

    SessionModel* _sessionModel = nullptr;
    EventsManager* _eventsManager = nullptr;
    PromotionsModel* _promotionsModel = nullptr;
    ApiService* apiService = nullptr;
    bool _collected = false;
};

}  // namespace Quimbel

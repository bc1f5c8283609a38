#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dialogs/base_dialog.h"
#include "core/dialogs/coin_store_dialog_data.h"
#include "platform/engine/anim/animator.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/ui/button.h"
#include "records/api/store_records.h"
#include "store/coin_store/store_line.h"
#include "store/purchase/purchase_diagnostics.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class NumberAnimator;
class PromotionsModel;
class Purchaser;
class SessionModel;
struct PurchaseFailedModel;
struct PurchaseResponsePayload;

// The coin store: it asks the gateway for the store, fills one line per package, registers their
// products, and shows itself once the store service has answered. It also runs the store bonus (free
// coins times a multiplier, collectable when its cooldown is over), and every third close through
// its own way out offers the campaigns the store reply marks for closing.
class CoinStoreDialog final : public BaseDialog<CoinStoreDialogData> {
public:
    // Set by the template's builder.
    std::vector<Ref<StoreLine>> lines;
    Ref<Animator> linesAnimator;            // "start": the lines arrive
    std::vector<Ref<Object>> m_BallImages;  // the ball of each multiplier, 1 up
    Ref<Label> m_MultiplierText;            // "x5" on the ball
    Ref<Object> m_RankRing;
    std::vector<Ref<Object>> m_RankImages;  // each named by its level, "0" … "6"
    Ref<Label> m_RankText, m_StoreLevelText, m_BonusBaseAmountText, m_BonusTotalBonusText, m_CountdownText;
    Ref<Object> m_BonusButtonScreen, m_BonusTimerScreen, m_Banner;
    Ref<Button> m_CollectButton, m_CloseButton;
    Ref<Animator> m_CoinAnimaiton;  // "start"; its event reaches IncreaseCoinBalance through its relay
    Ref<NumberAnimator> m_BalanceText;
    ClipRef p_CollectCoins;
    Ref<Object> Background;  // what must fit on the screen, title and close button included

    void PurchseLine(int lineID);
    void CloseStore();
    void BonusCollectClicked();
    // The coin animation's event: `animator` counts the balance up by the bonus.
    void IncreaseCoinBalance(const Ref<NumberAnimator>& animator);
    void Dismiss() override;
    // The back key takes the store away without its close's offers and without counting it.
    void Back() override { BaseDialog::Dismiss(); }

    // The offers of the store reply for its close, with their pictures as they arrive.
    const std::vector<Api::CampaignData>& CloseStoreOffers() const {
        static const std::vector<Api::CampaignData> none;
        return storeData && storeData->CloseStoreOffers ? *storeData->CloseStoreOffers : none;
    }
    // The product ids registered, one per package.
    const std::vector<std::string>& ProductIds() const { return _productIds; }
    bool PurchaseInProgress = false;

protected:
    void Inject(Injector& injector) override;
    void Start() override;
    void LateUpdate() override { FitToScreen(); }
    void OnDestroy() override;

private:
    void FitToScreen();
    std::string FixProductName(std::string name);
    void init(bool notUsed);
    void FetchOfferPictures();
    void FillLines();
    void FillBonus();
    void FillRank();
    void ShowBonusState(bool collectable);
    Routine Countdown();
    void RestartCountdown();
    void OnBonusCollected(bool accepted, const std::string& message);
    void OnPurchaserSetup(const PurchaseFailedModel& model);
    void onPurchaseResponse(const PurchaseResponsePayload& payload);
    bool IsCurrent() const;
    void DismissIfCurrent();

    SessionModel* _sessionModel = nullptr;
    PromotionsModel* _promotionsModel = nullptr;
    ApiService* _apiService = nullptr;
    EventsManager* _eventsManager = nullptr;
    Purchaser* purchaser = nullptr;
    std::optional<Api::StoreResposne> storeData;
    std::vector<std::string> _productIds;
    double m_TotalBonusWon = 0;
    double m_CurrentBalance = 0;
    bool _collecting = false;
    bool _countingDown = false;
    PurchaseDiagnostics _diagnostics{"PurchaseIssueCoinStoreDialog"};
};

// The relay on the coin animation's object: its animation event calls the store through it.
class CoinAnimationBalance final : public BaseBehaviour {
public:
    Ref<CoinStoreDialog> p_CoinStoreDialog;
    Ref<NumberAnimator> p_NumAnimator;

    void IncreaseCoinBalance();
};

// Queues the offers that a store reply marks for its close and whose pictures have arrived.
void QueueCloseStoreOffers(const Api::StoreResposne& store);

// "STORE_RESPONSE": keeps the gateway's store, or closes the store that asked when the reply failed.
class StoreResponseCommand final : public ICommand {
public:
    explicit StoreResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _eventsManager;
    PromotionsModel* _promotionsModel;
};

// What both coin stores report of a purchase's verification: the attribution of a success, or the
// failure's notice (with a new store to try again) and its reports.
void ReportPurchaseResponse(const PurchaseResponsePayload& payload, Purchaser* purchaser,
                            EventsManager& events);

// Fills one line per package, as many as the template has, hiding the others; `vip` names the
// points under their number. The product ids, by `productId`, of the packages shown.
std::vector<std::string> FillStoreLines(const std::vector<Ref<StoreLine>>& lines,
                                        const std::vector<Api::StorePackage>& packages, std::string_view vip,
                                        std::string (*productId)(const Decimal&));

// Fetches the pictures of a store reply's close-store offers and puts each on its offer as it
// arrives, while the store lives: an offer is queued only once its picture is there.
void FetchCloseOfferPictures(Component& store, std::optional<Api::StoreResposne>& storeData);

}  // namespace Quimbel

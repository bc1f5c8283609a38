#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/animator.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/ui/button.h"
#include "store/coin_store/coin_store_base_dialog.h"
#include "store/purchase/purchase_diagnostics.h"

namespace Quimbel {

class NumberAnimator;

// The coin store: it asks the gateway for the store, fills one line per package, registers their
// products, and shows itself once the store service has answered. It also runs the store bonus (free
// coins times a multiplier, collectable when its cooldown is over), and every third close through
// its own way out offers the campaigns the store reply marks for closing.
class CoinStoreDialog final : public CoinStoreBaseDialog {
public:
    // Set by the template's builder, with the lines.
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

    // The offers of the store reply for its close, with their pictures as they arrive.
    const std::vector<Api::CampaignData>& CloseStoreOffers() const {
        static const std::vector<Api::CampaignData> none;
        return storeData && storeData->CloseStoreOffers ? *storeData->CloseStoreOffers : none;
    }

protected:
    void Start() override;
    void LateUpdate() override { FitToScreen(); }
    void OnDestroy() override;

private:
    void FitToScreen();
    std::string FixProductName(std::string name);
    void init(bool notUsed);
    void FillLines();
    void FillBonus();
    void FillRank();
    void ShowBonusState(bool collectable);
    Routine Countdown();
    void RestartCountdown();
    void OnBonusCollected(bool accepted, const std::string& message);
    void OnPurchaserSetup(const PurchaseFailedModel& model) override;
    void onPurchaseResponse(const PurchaseResponsePayload& payload) override;
    void DismissIfCurrent();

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

// "STORE_RESPONSE": keeps the gateway's store, or closes the store that asked when the reply failed.
class StoreResponseCommand final : public ICommand {
public:
    explicit StoreResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _eventsManager;
    PromotionsModel* _promotionsModel;
};

}  // namespace Quimbel

#pragma once

#include "platform/engine/anim/particles.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/routines/routine.h"
#include "platform/engine/ui/button.h"
#include "store/offers/special_offer_base_dialog.h"

namespace Quimbel {

// The one-package offer: bought through the store, collected free through the gateway, or a link to
// the coin store or a web page. A countdown closes it when the campaign has a timer.
class SpecialOfferSingleDialog final : public SpecialOfferBaseDialog<SpecialOfferBaseDialogData> {
public:
    Ref<Label> CoinsText, VipText, PriceText, ClockText, ButtonText, FreeButtonText;
    Ref<Button> PurchaseButton, FreeButton;
    Ref<Object> Clock, CoinParticle;
    Ref<Object> TextPlate;  // behind the texts; goes with them when a link replaces the package
    ClipRef GemDealIntro;
    std::vector<ClipRef> GemDealTracks;

    void OnPurchase() override;

protected:
    void Init() override;
    void onPurchaseResponse(const PurchaseResponsePayload& payload) override;
    void onCollectResponse(const Api::CollectCampaignBonusResponse& reply) override;

private:
    Routine CountDown();
    void StopCountDown();
    void Succeed();

    int timeToClose = 0;
    bool _acted = false;
    int _countdown = 0;  // a countdown step that finds a newer number has been stopped
};

// The offer whose first package is on sale while a fuse burns; then the second one is.
class SpecialOfferBlitzDialog final : public SpecialOfferBaseDialog<SpecialOfferBaseDialogData> {
public:
    Ref<Label> CoinsText, VipText, ButtonText;
    Ref<Button> PurchaseButton;
    Ref<Image> DynamicImageAfter;
    Ref<Object> FusePatricle, StartPosition, EndPosition, FuseRect, CoinParticle;

    void OnPurchase() override;
    void SwitchToAlternatePackage();
    int PurchaseIndex() const { return purchaseIndex; }

protected:
    void Init() override;
    void Update() override;
    void onPurchaseResponse(const PurchaseResponsePayload& payload) override;

private:
    void ShowPackage(std::size_t index);

    float fuseX = 0, fuseWidth = 0;
    float timeToClose = -1, startingTimeToClose = 0;
    int purchaseIndex = 0;
    bool _buying = false;
};

// Three packages side by side, each with its own buy button.
class SpecialOfferTripleDialog final : public SpecialOfferBaseDialog<SpecialOfferBaseDialogData> {
public:
    Ref<Label> CoinsTextLeft, CoinsTextMid, CoinsTextRight;
    Ref<Label> VipTextLeft, VipTextMid, VipTextRight;
    Ref<Label> OldTextLeft, OldTextMid, OldTextRight;
    Ref<Label> ButtonTextLeft, ButtonTextMid, ButtonTextRight;
    Ref<Object> CoinParticleLeft, CoinParticleMid, CoinParticleRight;
    Ref<Button> PurchaseButtonLeft, PurchaseButtonMid, PurchaseButtonRight;
    Ref<Object> ColumnLeft, ColumnMid, ColumnRight;  // each column's card, hidden without its package

    // One column's parts: 0 left, 1 middle, any other index right.
    struct Column {
        Ref<Object>& Card;
        Ref<Label>&CoinsText, &VipText, &OldText, &ButtonText;
        Ref<Object>& CoinParticle;
        Ref<Button>& PurchaseButton;
    };
    Column ColumnAt(int index);

    void OnPurchase(int index);

protected:
    void Init() override;
    void onPurchaseResponse(const PurchaseResponsePayload& payload) override;

private:
    int purchaseIndex = 0;
    bool _buying = false;
};

// The VIP text of a package in the blitz and triple offers.
std::string OfferVipText(std::int32_t points);

}  // namespace Quimbel

/*
 * Runs two offers that sell through the purchaser: one swaps its package when a timer runs out,
 * the other shows up to three side by side. Each Init needs packageNames, which the base's set-up
 * has filled by then if the first package has a price. A tap sets _buying, and BuyPackage sends
 * the chosen index. The response ends in EndPackagePurchase, which leaves the dialog on success
 * and failure alike, so _buying is not reset.
 */
#include <algorithm>

#include "core/bus/payloads.h"
#include "core/campaigns/campaigns_manager.h"
#include "core/helpers/number_format.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"
#include "store/offers/special_offer_dialogs.h"

// The blitz offer with its fuse, and the three-package offer.
namespace Quimbel {
std::string OfferVipText(std::int32_t points) {
    return "<b>+" + NumberFormat::Format(points, "#,##0") + "</b> VIP Points";
}

void SpecialOfferBlitzDialog::Init() {
    // The fuse sells the second package when it has burnt: a campaign without both has nothing to sell.
    if (Packages().size() < 2 || !packageNames) return CloseForMissingData("two priced packages");
    if (Campaign().ImageTexture)
        StartRoutine(CampaignsManager::SetImage(Campaign().ImageTexture, DynamicImageAfter));
    ShowPackage(0);
    // Both start from the campaign's timer, and Update measures one against the other. Until this
    // line timeToClose is -1, which keeps Update idle when Init has closed early.
    startingTimeToClose = timeToClose = static_cast<float>(Campaign().Timer);
    if (FuseRect) {
        // The template's full extent is kept, because Update overwrites Position and Size as the
        // fuse burns.
        fuseX = FuseRect->Position.x;
        fuseWidth = FuseRect->Size.x;
    }
}

void SpecialOfferBlitzDialog::ShowPackage(std::size_t index) {
    const Api::StorePackage& p = Packages()[index];
    if (CoinsText) CoinsText->SetText(CoinsFormat(p.Coins));
    if (ButtonText) ButtonText->SetText(PriceFormat(p.Price));
    if (VipText) VipText->SetText(OfferVipText(p.EarnedLoyaltyPoints));
}

void SpecialOfferBlitzDialog::Update() {
    if (timeToClose == -1 || Packages().size() < 2) return;
    // Tested before the division below, so a timer of 0 switches packages on the first update and
    // startingTimeToClose is not used as a divisor.
    if (timeToClose <= 0) {
        // A burnt fuse has no flame left.
        if (FusePatricle) {
            if (auto* sparks = FusePatricle->GetInChildren<Particles>(true)) sparks->Stop();
            FusePatricle->SetActive(false);
        }
        // Marks the fuse as done before the switch, so the switch happens once.
        timeToClose = -1;
        SwitchToAlternatePackage();
        return;
    }
    timeToClose -= Time().DeltaTime();
    // The share burnt: with 10 seconds to start and 7.5 left it is 1 - 0.75 = 0.25, a quarter of
    // the way from StartPosition to EndPosition.
    const float share = 1 - timeToClose / startingTimeToClose;
    // The last step can take timeToClose below zero and share above 1; the clamp keeps the flame
    // from passing EndPosition.
    if (FusePatricle && StartPosition && EndPosition)
        FusePatricle->Position =
            StartPosition->Position +
            std::clamp(share, 0.0f, 1.0f) * (EndPosition->Position - StartPosition->Position);
    if (FuseRect) {
        FuseRect->Position.x = share * fuseX;
        FuseRect->Size.x = share * fuseWidth;
    }
}

void SpecialOfferBlitzDialog::SwitchToAlternatePackage() {
    ShowPackage(1);
    if (DynamicImageAfter) DynamicImageAfter->Tint = Color{1, 1, 1, 1};
    purchaseIndex = 1;
}

void SpecialOfferBlitzDialog::OnPurchase() {
    if (_buying || !packageNames || !purchaser) return;
    _buying = true;
    if (PurchaseButton) PurchaseButton->SetInteractable(false);
    BuyPackage(static_cast<std::size_t>(purchaseIndex), ButtonText);
}

void SpecialOfferBlitzDialog::onPurchaseResponse(const PurchaseResponsePayload& payload) {
    EndPackagePurchase(payload, CoinParticle);
}

// The order of the values must follow Column's members: the labels share one type, so two swapped
// ones would still compile. The struct holds references into the dialog, not copies.
SpecialOfferTripleDialog::Column SpecialOfferTripleDialog::ColumnAt(int index) {
    if (index == 0)
        return {ColumnLeft,     CoinsTextLeft,    VipTextLeft,       OldTextLeft,
                ButtonTextLeft, CoinParticleLeft, PurchaseButtonLeft};
    if (index == 1)
        return {ColumnMid,     CoinsTextMid,    VipTextMid,       OldTextMid,
                ButtonTextMid, CoinParticleMid, PurchaseButtonMid};
    return {ColumnRight,     CoinsTextRight,    VipTextRight,       OldTextRight,
            ButtonTextRight, CoinParticleRight, PurchaseButtonRight};
}

void SpecialOfferTripleDialog::Init() {
    if (Packages().empty() || !packageNames) return CloseForMissingData("priced packages");
    // A column without its package is not shown.
    for (int i = 0; i < 3; ++i) {
        const Column column = ColumnAt(i);
        // With two packages, columns 0 and 1 are shown and the right card is hidden; a fourth
        // package has no column.
        const bool shown = i < static_cast<int>(Packages().size());
        if (column.Card) column.Card->SetActive(shown);
        if (!shown) continue;
        const Api::StorePackage& p = Packages()[i];
        if (column.CoinsText) column.CoinsText->SetText(CoinsFormat(p.Coins));
        if (column.ButtonText) column.ButtonText->SetText(PriceFormat(p.Price));
        if (column.VipText) column.VipText->SetText(OfferVipText(p.EarnedLoyaltyPoints));
    }
}

void SpecialOfferTripleDialog::OnPurchase(int index) {
    if (_buying || !packageNames || !purchaser || index < 0 || index >= static_cast<int>(Packages().size()))
        return;
    _buying = true;
    // Kept for onPurchaseResponse, which turns on the particles of the bought column.
    purchaseIndex = index;
    for (Ref<Button>* button : {&PurchaseButtonLeft, &PurchaseButtonMid, &PurchaseButtonRight})
        if (*button) (*button)->SetInteractable(false);
    BuyPackage(static_cast<std::size_t>(index), ColumnAt(index).ButtonText);
}

void SpecialOfferTripleDialog::onPurchaseResponse(const PurchaseResponsePayload& payload) {
    EndPackagePurchase(payload, ColumnAt(purchaseIndex).CoinParticle);
}

}  // namespace Quimbel

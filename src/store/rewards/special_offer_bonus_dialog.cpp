/*
 * Shows a gift's coins and takes the collect click, which puts up the spinner and publishes a
 * request. The success event takes the spinner down, plays the sound and starts the particles.
 * Update then watches the particles and dismisses the dialog once they have stopped.
 */
#include "store/rewards/special_offer_bonus_dialog.h"

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/helpers/currency_helper.h"
#include "core/helpers/number_format.h"
#include "platform/engine/objects/object.h"

namespace Quimbel {

void SpecialOfferBonusDialog::Start() {
    subscribeToEvent<bool>([this](bool done) { OnRequestSuccess(done); },
                           NotificationNames::SpecialOfferBonusCollectSuccess);
    // Whole coins: the hundredths are dropped.
    if (CoinsTextMid && Data())
        CoinsTextMid->SetText(NumberFormat::Format(WholeCoins(Data()->Data.CurrencyAmount), "#,##0"));
    DialogManager::Instance().DialogDoneLoading();
    if (CollectParticles) particlesSystem = CollectParticles->GetInChildren<Particles>(true);
}

void SpecialOfferBonusDialog::OnCollectClick() {
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
    // The flag goes up before the request is published, so a click arriving while one is pending
    // makes its sound but sends nothing.
    if (collecting) return;
    collecting = true;
    if (CollectButton) CollectButton->SetInteractable(false);
    DialogManager::Instance().ShowLoading();
    EventsManager::Instance().Publish<bool>(NotificationNames::SpecialOfferBonusCollectRequest, true);
}

void SpecialOfferBonusDialog::OnRequestSuccess(bool) {
    DialogManager::Instance().HideLoading();
    EventsManager::Instance().Publish("SoundManager/PlayAudio",
                                      AudioRequestPayload(1, CollectSound, AudioType::SoundFX));
    if (CollectParticles) CollectParticles->SetActive(true);
    collecting = false;
}

void SpecialOfferBonusDialog::Update() {
    // The active test has to come along with Stopped: particles that have not started may count as
    // stopped too, and the dialog would close before the gift is collected.
    if (particlesSystem && CollectParticles && CollectParticles->ActiveSelf() && particlesSystem->Stopped())
        Dismiss();
}

}  // namespace Quimbel

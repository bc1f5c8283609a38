/*
 * Runs the coin store whose bonus is drawn by a ball machine. init takes the store reply and fills
 * the lines, the balls and the bonus, in that order. The bonus button starts the wind, SelectBonus
 * then picks the server's ball, and that ball flies to the slot; the end of the slot's animation
 * counts the bonus up, restarts the cooldown and sends the collection request. A roll and a
 * purchase share one block on leaving, so whichever ends first sets it to the other's state.
 * bonusSelected stays set after a roll, which limits the store to one.
 */
#include "store/coin_store/coin_store_dialog_old.h"

#include <fmt/format.h>

#include "core/analytics/analytics_consts.h"
#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/bus/notification_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/helpers/number_culture.h"
#include "core/helpers/number_format.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/pictures/image_loader.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/base/enum_name.h"
#include "platform/services/device/platform_identity.h"
#include "server/api/api_service.h"
#include "store/coin_store/ball_physics.h"
#include "store/coin_store/coin_store_dialog.h"
#include "store/purchase/purchase_models.h"
#include "store/purchase/purchaser.h"

namespace Quimbel {
namespace {

// The decimal price as the reply wrote it, as many decimals as it gave.
std::string ProductId(const Decimal& price) {
    // No rounding or padding takes place here: a price written as 4.9 keeps its one decimal in the
    // id.
    const std::string text = NumberCulture::Current().Localised(price.ToString());
    return Identity().IsIPhone() ? text + "_coin_package_tarvo" : "coin_package_" + text;
}

std::string Clock(int seconds) {
    // The hours wrap at 24, so 86,400 seconds show as 00:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

// Accepts a null object, so callers can pass template parts that were not set.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Requests no store data itself; the content comes through init.
void CoinStoreDialogOld::Start() {
    StartStore();
    if (_promotionsModel->StoreBackground && Background)
        ImageLoader::Instance().LoadImage(*_promotionsModel->StoreBackground, Background);
}

void CoinStoreDialogOld::OnDestroy() {
    // However the store goes, the back key works again behind it.
    if ((PurchaseInProgress || BonusInProgress) && _screensAndDialogsModel)
        _screensAndDialogsModel->IsBlockedToExit = false;
    BaseDialog::OnDestroy();
}

// The balls are filled before the bonus because CanRoll, which FillBonus asks, looks at which
// balls are active. The purchaser comes last, as it needs the ids from FillLines.
void CoinStoreDialogOld::init(const Api::StoreResposne& data) {
    storeData = data;
    _promotionsModel->StoreBonusData = storeData->BonusData;
    if (storeData->CloseStoreOffers) FetchOfferPictures();
    FillLines();
    FillBalls();
    FillBonus();
    // A level is an index into the sprites: with 7 of them, 0 to 6 set the tag's picture and other
    // levels leave it as it is. The negative test goes with the cast, which would turn -1 into a
    // huge number.
    const auto level = static_cast<std::size_t>(storeData->Level);
    if (xpTag && storeData->Level >= 0 && level < LoyaltyBadgeSprites.size())
        xpTag->Picture = LoyaltyBadgeSprites[level];
    if (purchaser) purchaser->InitializePurchasing(_sessionModel->CmsId(), _productIds, _apiService);
}

void CoinStoreDialogOld::FillLines() {
    const auto& packages = storeData->Packages ? *storeData->Packages : std::vector<Api::StorePackage>{};
    _productIds = FillStoreLines(lines, packages, "VIP Points", ProductId);
}

// One ball per multiplier, coloured in turn; a ball without a multiplier stays out of the machine.
void CoinStoreDialogOld::FillBalls() {
    // Null stands for a missing bonus as well as a missing list, and then no ball is shown.
    const auto* multipliers = storeData->BonusData && storeData->BonusData->Multipliers
                                  ? &*storeData->BonusData->Multipliers
                                  : nullptr;
    for (std::size_t i = 0; i < BonusBalls.size(); ++i) {
        if (!BonusBalls[i]) continue;
        const bool shown = multipliers && i < multipliers->size();
        BonusBalls[i]->GetObject().SetActive(shown);
        if (!shown) continue;
        const int multiplier = (*multipliers)[i];
        // Zero is written as a bare x, other multipliers with their number, such as x5.
        BonusBalls[i]->SetText(multiplier == 0 ? "x" : NumberFormat::Format(multiplier, "x#"));
        // The colours repeat: with 3 of them the fourth ball, at index 3, takes the first again.
        // The test for an empty list also prevents a division by zero.
        if (!BallColor.empty()) BonusBalls[i]->SetColor(BallColor[i % BallColor.size()]);
    }
}

void CoinStoreDialogOld::FillBonus() {
    const auto& bonus = storeData->BonusData;
    const int coins = bonus && bonus->WinData ? bonus->WinData->Coins : 0;
    if (BonusText) BonusText->SetText(NumberFormat::Format(coins, "$#,##0"));
    // Without a possible roll neither timer nor button is shown and no countdown starts. Past this
    // point the bonus is known to exist, so it is read without a test.
    if (!CanRoll()) {
        Show(BonusTimer, false);
        Show(BonusButton ? Ref<Object>(BonusButton->GetObject()) : nullptr, false);
        return;
    }
    const bool ready = bonus->Cooldown <= 0;
    Show(BonusTimer, !ready);
    if (BonusButton) {
        BonusButton->GetObject().SetActive(ready);
        BonusButton->SetInteractable(ready);
    }
    if (!ready) StartRoutine(Countdown());
}

// A roll needs the server's choice among the balls that are shown.
bool CoinStoreDialogOld::CanRoll() const {
    // MultiplierIndex is a position among the balls and not a multiplier: 5 means the sixth ball,
    // which is active only if the reply lists at least six multipliers.
    if (!storeData || !storeData->BonusData || !storeData->BonusData->WinData) return false;
    const int chosen = storeData->BonusData->WinData->MultiplierIndex;
    return chosen >= 0 && chosen < static_cast<int>(BonusBalls.size()) && BonusBalls[chosen] &&
           BonusBalls[chosen]->GetObject().ActiveSelf();
}

// Used for the cooldown the store opens with and for the one after a roll; bonusSelected tells
// them apart at the end, so only the first brings up the button.
Routine CoinStoreDialogOld::Countdown() {
    while (storeData && storeData->BonusData && storeData->BonusData->Cooldown > 0) {
        int& cooldown = storeData->BonusData->Cooldown;
        --cooldown;
        // The model's copy follows each second, so it holds the same remaining time as this store.
        if (_promotionsModel->StoreBonusData) _promotionsModel->StoreBonusData->Cooldown = cooldown;
        if (BonusTimerText) BonusTimerText->SetText(Clock(cooldown));
        co_await RealSeconds{1};
    }
    Show(BonusTimer, false);
    // The ball of this store's roll has gone into the slot: the next roll is the next store's, so the
    // button that would not roll is not shown.
    if (BonusButton) {
        BonusButton->GetObject().SetActive(!bonusSelected);
        BonusButton->SetInteractable(!bonusSelected);
    }
    const auto& win = storeData->BonusData->WinData;
    if (BonusText) BonusText->SetText(NumberFormat::Format(win ? win->Coins : 0, "$#,##0"));
}

// Sends no collection request, which is OnAnimationFinished's work; it starts the countdown when a
// cooldown is left.
void CoinStoreDialogOld::BonusCollectClicked() {
    if (storeData && storeData->BonusData && storeData->BonusData->Cooldown > 0) StartRoutine(Countdown());
}

// One roll per store: the wind blows for the roll's time, then the server's ball is chosen.
void CoinStoreDialogOld::OnBonusButton() {
    if (BonusInProgress || bonusSelected || !CanRoll()) return;
    // Stays set through the roll, the ball's flight and the server's reply, until OnBonusCollected
    // clears it. Until then CloseStore does nothing.
    BonusInProgress = true;
    SetBlocked(true);
    _eventsManager->Publish<bool>("SoundManager/PlayGenericClick", true);
    if (BonusButton) BonusButton->SetInteractable(false);
    Show(BonusWind, true);
    _eventsManager->Publish("SoundManager/PlayAudio",
                            AudioRequestPayload(1, BallScramble, AudioType::SoundFX));
    StartRoutine(SelectBonus(static_cast<float>(BonusRollTime)));
}

// Relies on the CanRoll test made in OnBonusButton: the chosen index and its ball are used here
// without another test, so a new caller has to make that test first.
Routine CoinStoreDialogOld::SelectBonus(float after) {
    co_await Seconds{after};
    Show(BonusWind, false);
    // Only marks the ball as chosen; the flight itself runs in the ball's FixedUpdate.
    BonusBalls[storeData->BonusData->WinData->MultiplierIndex]->OnSelected();
    co_await Seconds{0.5f};
    _eventsManager->Publish("SoundManager/PlayAudio",
                            AudioRequestPayload(1, BallFalling, AudioType::SoundFX));
}

// The drop slot's animation has ended: the bonus counts up to its total and is collected.
void CoinStoreDialogOld::OnAnimationFinished() {
    // A second end of the animation stops here, so one roll sends one collection request.
    if (!storeData || !storeData->BonusData || bonusSelected) return;
    Api::Bonus& bonus = *storeData->BonusData;
    // A copy with zeros when the win is missing. The total comes from the server and is not
    // multiplied here.
    const Api::Win win = bonus.WinData.value_or(Api::Win{});
    if (BonusText) {
        // Counts from the base coins to the total, for example from 500 to 2,500 when the ball was
        // x5.
        if (auto* counter = BonusText->Get<NumberAnimator>())
            counter->AnimateTo(win.Coins, win.Total, true, 1, "#,##0", 0);
        else
            BonusText->SetText(NumberFormat::Format(win.Total, "#,##0"));
    }
    // Set before the countdown starts, since Countdown reads it at its end to keep the button
    // hidden.
    bonusSelected = true;
    if (BonusButton) {
        BonusButton->SetInteractable(false);
        BonusButton->GetObject().SetActive(false);
    }
    Show(BonusTimer, true);
    // Both copies get the full duration before Countdown starts, which would otherwise find
    // nothing to count.
    bonus.Cooldown = bonus.CooldownDuration;
    if (_promotionsModel->StoreBonusData) _promotionsModel->StoreBonusData->Cooldown = bonus.CooldownDuration;
    if (BonusTimerText) BonusTimerText->SetText(Clock(bonus.Cooldown));
    StartRoutine(Countdown());
    // The display has changed by now, so the reply decides only on the sound, the particles and
    // the top bar.
    _apiService->GetBingoBonus(_sessionModel->CmsId(), GamePlatform::Android,
                               Weak(*this, [this](const Api::BasePayload<Api::BonusBingoResponse>& reply) {
                                   OnBonusCollected(reply.Accepted(), reply.Message.value_or(""));
                               }));
}

// A refused collection is only logged: the count-up and the new cooldown stay.
void CoinStoreDialogOld::OnBonusCollected(bool accepted, const std::string& message) {
    BonusInProgress = false;
    // BonusInProgress is already cleared, so a running purchase is the only thing that still
    // blocks leaving.
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = PurchaseInProgress;
    if (!accepted) {
        LogHelper::Error("Error: " + message);
        return;
    }
    _eventsManager->Publish("SoundManager/PlayAudio",
                            AudioRequestPayload(1, CoinsMultiply, AudioType::SoundFX));
    Show(ParticleSystem, true);
    _eventsManager->Publish<bool>(EventsNames::TopBarShowBonus, false);
}

// A second tap while a buy runs is ignored.
void CoinStoreDialogOld::PurchseLine(int lineID) {
    // Lets one purchase run at a time, and none before a reply with packages has arrived.
    if (PurchaseInProgress || !purchaser || !storeData || !storeData->Packages) return;
    if (lineID < 0 || lineID >= static_cast<int>(_productIds.size())) return;
    // The same index serves both lists, so the ids have to stay in package order.
    const Api::StorePackage& package = (*storeData->Packages)[lineID];
    // The flag, the block and the loading display are set before the purchaser is called, so that
    // an answer arriving at once finds them in place to be cleared.
    PurchaseInProgress = true;
    SetBlocked(true);
    _eventsManager->Publish<bool>("SoundManager/PlayGenericClick", true);
    DialogManager::Instance().ShowLoading();
    purchaser->BuyConsumable(_productIds[lineID], package.PackageSignature.value_or(""), package.Price);
}

// On success only the loading state ends. A failure also clears the purchase, so that another can
// start, shows a notice and asks to go back.
void CoinStoreDialogOld::OnPurchaserSetup(const PurchaseFailedModel& model) {
    DialogManager::Instance().DialogDoneLoading();
    if (model.Success) return;
    PurchaseInProgress = false;
    // A roll in progress keeps the block that the purchase gives up.
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = BonusInProgress;
    // The player's own cancellation gets a separate notice, and this method sends no error
    // analytics for it.
    if (model.FailureReason == Store::PurchaseFailureReason::UserCancelled) {
        ShowPurchaseCancelled();
    } else {
        MakeDialog<GenericDialogData>("ERROR", "Purchase error occurred.", "OK")->Show();
        _eventsManager->Publish(NotificationNames::SendAnalytics,
                                AnalyticsVo(std::string(AnalyticsConsts::ErrorDialog),
                                            "Purchase error occurred", EnumName(model.FailureReason)));
    }
    // Closes the store, unless a roll holds it.
    _eventsManager->Publish(NotificationNames::GoBack, 0);
}

void CoinStoreDialogOld::onPurchaseResponse(const PurchaseResponsePayload& payload) {
    // Cleared before CloseStore is called, which returns at once while a purchase runs. If a roll
    // is still going, the store stays open after the purchase.
    PurchaseInProgress = false;
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = BonusInProgress;
    DialogManager::Instance().HideLoading();
    ReportPurchaseResponse(payload, purchaser, *_eventsManager);
    CloseStore();
}

// Does nothing during a roll or a purchase. Otherwise the routines stop first, so no countdown
// goes on while the store is leaving.
void CoinStoreDialogOld::CloseStore() {
    if (BonusInProgress || PurchaseInProgress) return;
    StopAllRoutines();
    _eventsManager->Publish<bool>("SoundManager/PlayGenericClick", true);
    Dismiss();
}

void CoinStoreDialogOld::SetBlocked(bool blocked) {
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = blocked;
}

// The ball finds its body and label; its picture is its own object's.
void CoinStoreBall::Start() {
    body = Get<PhysicsBody2D>();
    picture = Get<Image>();
    if (!textField) textField = GetObject().GetInChildren<Label>(true);
}

std::string CoinStoreBall::text() const {
    return textField ? textField->Text() : std::string();
}

void CoinStoreBall::SetText(std::string value) {
    // Looked up here as well as in Start, so the text can be set on a ball that has not started
    // yet.
    if (!textField) textField = GetObject().GetInChildren<Label>(true);
    if (textField) textField->SetText(std::move(value));
}

void CoinStoreBall::SetColor(Color color) {
    if (!picture) picture = Get<Image>();
    if (picture) picture->Tint = color;
}

Color CoinStoreBall::GetColor() const {
    // Without a picture the colour is white at full opacity.
    return picture ? picture->Tint : Color{1, 1, 1, 1};
}

// The body turns kinematic and loses its collider, so that neither forces nor other balls disturb
// the flight that Fly steers.
void CoinStoreBall::OnSelected() {
    if (!body) body = Get<PhysicsBody2D>();
    if (body) {
        body->SetKinematic(true);
        body->SetColliderEnabled(false);
    }
    selected = true;
}

// A ball is in one of two states: chosen, when it flies to the slot, or loose, when the air pushes
// it towards negative y for as long as it overlaps the stream.
void CoinStoreBall::FixedUpdate() {
    if (!body || !body->World()) return;
    const float step = body->World()->StepLength();
    if (selected) {
        Fly(step);
    } else if (AirStream && AirStream->Overlaps(*body)) {
        body->AddForce({0, -AirForce * step});
    }
}

// Each step covers the share of the remaining way that the time since the choice gives, all of it
// after a second.
void CoinStoreBall::Fly(float step) {
    // Counts only from the choice on, because Fly runs for a chosen ball alone. With steps of 0.02
    // s and 100 units to go, the first step covers 2% and leaves 98, and the second covers 4% of
    // that and leaves 94.08.
    time += step;
    Object& self = GetObject();
    if (!DropBall || !self.Parent()) return;
    const Object& slot = DropBall->GetObject();
    // The ball's place within its parent: in a parent 400 wide, an anchor of 0.5 and a position of
    // 30 give 230.
    const glm::vec2 here = self.Anchor * self.Parent()->Size + self.Position;
    // The slot may hang under another parent, so its pivot point goes through world coordinates
    // into the space of the ball's parent, where the two points can be compared.
    const glm::vec2 target = self.Parent()->ToLocal(slot.ToWorld(slot.Size * slot.Pivot));
    const glm::vec2 next = here + (target - here) * std::min(time, 1.0f);
    body->MoveTo(next);
    // Measured from the new place, so a ball that arrives in this step is handed over in the same
    // step.
    const float distance = glm::length(target - next);
    LogHelper::Log(fmt::format("CoinStoreBall: {:.2f} to the slot", distance));
    if (distance >= 0.1f) return;
    // The slot's ball takes over the text, tint and picture while this ball still exists to be
    // read; only then is this one destroyed.
    DropBall->GetObject().SetActive(true);
    DropBall->SetText(text());
    DropBall->SetColor(GetColor());
    if (picture && DropBall->picture) DropBall->picture->Picture = picture->Picture;
    // Keeps a further physics step from repeating the hand-over, should the object outlast this
    // call.
    selected = false;
    self.Destroy();
}

}  // namespace Quimbel

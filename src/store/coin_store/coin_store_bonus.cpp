/*
 * Shows the store reply's bonus, counts its cooldown down and collects it on a click. FillBonus
 * chooses between the banner, the collect button and the timer, and a cooldown above zero runs in
 * the Countdown routine. A click sends one request; its accepted reply starts the coin animation,
 * whose event comes back to IncreaseCoinBalance, which sets the cooldown anew and restarts the
 * countdown. The remaining seconds live in storeData and are written to the promotions model's
 * copy as well, so a change to one has to be made to both.
 */
#include <fmt/format.h>

#include <charconv>

#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/bus/payloads.h"
#include "core/dialogs/generic_dialog.h"
#include "core/helpers/log_helper.h"
#include "core/helpers/number_format.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/widgets/number_animator.h"
#include "server/api/api_service.h"
#include "store/coin_store/coin_store_dialog.h"

// The coin store's bonus: the multiplier ball, the countdown and the collection.
namespace Quimbel {
namespace {

// The whole text must be a number: "5" gives 5, while "5x", "2.5", an empty text or a value too
// large for an int gives nothing.
std::optional<int> WholeNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// Whole days are not shown.
std::string Clock(int seconds) {
    // 90,061 seconds are a day, an hour, a minute and a second, and show as 01:01:01.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Needs storeData to be set, which init does before the call.
void CoinStoreDialog::FillBonus() {
    const auto& bonus = storeData->BonusData;
    // A missing bonus or win becomes a default Win, so the texts below are filled without further
    // tests.
    const Api::Win win = bonus && bonus->WinData ? *bonus->WinData : Api::Win{};
    const std::optional<int> multiplier = WholeNumber(win.Multiplier);
    // A multiplier that has no ball shows none, rather than another's.
    for (std::size_t i = 0; i < m_BallImages.size(); ++i)
        if (m_BallImages[i]) m_BallImages[i]->SetActive(multiplier && *multiplier == static_cast<int>(i) + 1);
    if (m_MultiplierText) m_MultiplierText->SetText(multiplier ? fmt::format("x{}", *multiplier) : "");
    // Kept for IncreaseCoinBalance, which counts the balance up by it.
    m_TotalBonusWon = win.Total;
    if (m_BonusBaseAmountText) m_BonusBaseAmountText->SetText(NumberFormat::Format(win.Coins, "$#,##0"));
    // Widened before the product is taken: 500,000,000 coins times 5 are 2,500,000,000, more than
    // 32 bits hold, and show as $2B. Without a readable multiplier the coins count once.
    const std::int64_t total = std::int64_t{win.Coins} * multiplier.value_or(1);
    // Whole billions from a billion on, the rest dropped.
    const std::int64_t billions = total / 1'000'000'000;
    if (m_BonusTotalBonusText)
        m_BonusTotalBonusText->SetText(total >= 1'000'000'000
                                           ? NumberFormat::Format(double(billions), "$#,##0B")
                                           : NumberFormat::Format(double(total), "$#,##0"));
    if (!storeData->BingoBonanzaActive || !bonus) {
        if (m_BonusButtonScreen) m_BonusButtonScreen->SetActive(false);
        if (m_BonusTimerScreen) m_BonusTimerScreen->SetActive(false);
        if (m_Banner) m_Banner->SetActive(true);
        return;
    }
    if (m_Banner) m_Banner->SetActive(false);
    ShowBonusState(bonus->Cooldown <= 0);
    RestartCountdown();
}

// The countdown is the dialog's one routine; a new store reply starts it again from its cooldown.
void CoinStoreDialog::RestartCountdown() {
    // Two countdowns at once would both take seconds off the same cooldown, so the old one ends
    // before another starts.
    StopAllRoutines();
    _countingDown = false;
    // A bonus that is ready already starts no routine, so the top bar event at Countdown's end is
    // not sent for it.
    if (storeData->BonusData && storeData->BonusData->Cooldown > 0) StartRoutine(Countdown());
}

void CoinStoreDialog::ShowBonusState(bool collectable) {
    if (m_BonusTimerScreen) m_BonusTimerScreen->SetActive(!collectable);
    if (m_BonusButtonScreen) m_BonusButtonScreen->SetActive(collectable);
    // A store reply can refill the bonus while a collection is still awaited; the second condition
    // keeps the button dead then.
    if (m_CollectButton) m_CollectButton->SetInteractable(collectable && !_collecting);
}

// Each pass takes off a second, shows the rest and then waits: a cooldown of 3 shows 00:00:02,
// 00:00:01 and 00:00:00 for a second each before the button appears.
Routine CoinStoreDialog::Countdown() {
    _countingDown = true;
    while (storeData && storeData->BonusData && storeData->BonusData->Cooldown > 0) {
        // Taken anew in each pass, since a new reply may have replaced storeData during the wait.
        int& cooldown = storeData->BonusData->Cooldown;
        --cooldown;
        if (_promotionsModel->StoreBonusData) _promotionsModel->StoreBonusData->Cooldown = cooldown;
        if (m_CountdownText) m_CountdownText->SetText(Clock(cooldown));
        co_await RealSeconds{1};
    }
    _countingDown = false;
    ShowBonusState(true);
    _eventsManager->Publish<bool>(EventsNames::TopBarShowBonus, true);
    const auto& win = storeData->BonusData->WinData;
    if (m_BonusBaseAmountText)
        m_BonusBaseAmountText->SetText(NumberFormat::Format(win ? win->Coins : 0, "$#,##0"));
}

// One request per collection: the button stays dead until its reply.
void CoinStoreDialog::BonusCollectClicked() {
    if (_collecting || !storeData) return;
    _collecting = true;
    if (m_CollectButton) m_CollectButton->SetInteractable(false);
    // The count-up's starting point is fixed before the request, so a session balance that changes
    // before the reply does not move it.
    m_CurrentBalance = _sessionModel->Balance() / 100;
    if (m_BalanceText) m_BalanceText->AnimateTo(m_CurrentBalance, m_CurrentBalance, false, 0, "#,##0");
    _apiService->GetBingoBonus(_sessionModel->CmsId(), GamePlatform::Android,
                               Weak(*this, [this](const Api::BasePayload<Api::BonusBingoResponse>& reply) {
                                   OnBonusCollected(reply.Accepted(), reply.Message.value_or(""));
                               }));
}

void CoinStoreDialog::OnBonusCollected(bool accepted, const std::string& message) {
    _collecting = false;
    // The end of a collection lifts the block on leaving only if no purchase still needs it.
    if (_screensAndDialogsModel) _screensAndDialogsModel->IsBlockedToExit = PurchaseInProgress;
    if (!accepted) {
        // The store is dismissed before the notice is shown, while it can still be the current
        // dialog.
        DismissIfCurrent();
        MakeDialog<GenericDialogData>("Oops...", "Failed to collect the bonus, please try again later", "OK")
            ->Show();
        LogHelper::Error("Error: " + message);
        return;
    }
    _eventsManager->Publish("SoundManager/PlayAudio",
                            AudioRequestPayload(1, p_CollectCoins, AudioType::SoundFX));
    // With an animator the count-up waits for the animation's event; without one it is called
    // directly, so the cooldown restarts either way.
    if (m_CoinAnimaiton) {
        m_CoinAnimaiton->GetObject().SetActive(true);
        m_CoinAnimaiton->SetTrigger("start");
    } else {
        IncreaseCoinBalance(m_BalanceText);
    }
    _eventsManager->Publish<bool>(EventsNames::TopBarShowBonus, false);
}

// The coin animation's event: the balance counts up and the cooldown starts again. The session's
// balance is the server's to change.
void CoinStoreDialog::IncreaseCoinBalance(const Ref<NumberAnimator>& animator) {
    if (animator)
        animator->AnimateTo(m_CurrentBalance, m_CurrentBalance + m_TotalBonusWon, true, 1, "#,##0", 0);
    if (!storeData || !storeData->BonusData) return;
    // Both copies are set before the two calls below, which read the cooldown. A duration of 3,600
    // brings the timer back, with 00:59:59 as its first text; a duration of 0 leaves the bonus
    // collectable.
    storeData->BonusData->Cooldown = storeData->BonusData->CooldownDuration;
    if (_promotionsModel->StoreBonusData)
        _promotionsModel->StoreBonusData->Cooldown = storeData->BonusData->CooldownDuration;
    ShowBonusState(storeData->BonusData->Cooldown <= 0);
    RestartCountdown();
}

// Hands over the relay's own animator, which need not be the dialog's m_BalanceText.
void CoinAnimationBalance::IncreaseCoinBalance() {
    if (p_CoinStoreDialog) p_CoinStoreDialog->IncreaseCoinBalance(p_NumAnimator);
}

}  // namespace Quimbel

/*
 * Fills two dialogs from their request data and reports the player's choice over the event bus.
 * The paytable takes its pictures and texts at start; from then on the page index decides what is
 * drawn and which buttons respond. Turning a page moves the index first, then redraws, then
 * refreshes the buttons. The bet room dialog compares the session balance with fixed limits once,
 * at start, and a later choice goes to the slot model before the screen change is published.
 */
#include "slots/dialogs/paytable_dialogs.h"

#include <algorithm>

#include "core/bus/events_manager.h"
#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "core/helpers/log_helper.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/inject/injector.h"

namespace Quimbel {

void PaytableDialog::Start() {
    // Without the model, or outside a machine, there are no reels to stop and the call is skipped.
    if (_screensAndDialogsModel && _screensAndDialogsModel->IsInMachine) StopSpin(true);
    if (const auto* data = Data()) {
        sprites = data->BackgroundImages;
        texts = data->Pages;
    }
    // Missing request data ends here too, since both lists are then still empty.
    if (PageCount() == 0) {
        // Nothing to page through: the template's own picture stays, with no paging.
        LogHelper::Warning("PaytableDialog: the machine has no paytable pages");
        if (NextButton) NextButton->GetObject().SetActive(false);
        if (PrevButton) PrevButton->GetObject().SetActive(false);
    } else if (PageCount() == 1) {
        ShowPage();
        if (NextButton) NextButton->GetObject().SetActive(false);
        if (PrevButton) PrevButton->GetObject().SetActive(false);
    } else {
        pageIndex = 0;
        ShowPage();
        // The first of several pages has nothing before it; the next button keeps the state the
        // template gave it.
        if (PrevButton) PrevButton->SetInteractable(false);
    }
    DialogManager::Instance().DialogDoneLoading();
}

std::int32_t PaytableDialog::PageCount() const {
    // The longer list decides, so 3 pictures with 5 texts make 5 pages, and the last two keep the
    // third picture.
    return static_cast<std::int32_t>(std::max(sprites.size(), texts.size()));
}

void PaytableDialog::OnNext() {
    if (pageIndex + 1 >= PageCount()) return;
    ++pageIndex;
    ShowPage();
    CheckButtons();
}

void PaytableDialog::OnPrev() {
    if (pageIndex <= 0) return;
    --pageIndex;
    ShowPage();
    CheckButtons();
}

void PaytableDialog::ClosePaytable() {
    EventsManager::Instance().Publish<bool>(NotificationNames::ContinueAutoSpin, true);
    Dismiss();
}

// A page without a picture of its own keeps the one before it; without a text, shows none.
void PaytableDialog::ShowPage() {
    if (pageIndex < 0) return;
    const auto index = static_cast<std::size_t>(pageIndex);
    if (Background && index < sprites.size()) Background->Picture = sprites[index];
    if (PageTitle) PageTitle->SetText(index < texts.size() ? texts[index].Title : "");
    if (PageText) PageText->SetText(index < texts.size() ? texts[index].Text : "");
}

void PaytableDialog::CheckButtons() {
    const bool last = pageIndex + 1 >= PageCount();
    if (PrevButton) PrevButton->SetInteractable(pageIndex != 0);
    // With 3 pages, index 0 leaves only next enabled, index 1 both, and index 2 only previous.
    if (NextButton) NextButton->SetInteractable(pageIndex == 0 || !last);
}

void BetsSelectionDialog::Inject(Injector& injector) {
    BaseDialog::Inject(injector);
    _slotModel = injector.TryGet<SlotMachineModel>();
    _sessionModel = injector.TryGet<SessionModel>();
}

void BetsSelectionDialog::Start() {
    DialogManager::Instance().DialogDoneLoading();
    const std::pair<Ref<Label>*, const char*> texts[] = {{&minBeginner, "90,000"}, {&maxBeginner, "450,000"},
                                                         {&minHigh, "900,000"},    {&maxHigh, "22,500,000"},
                                                         {&minBest, "45,000,000"}, {&maxBest, "540,000,000"}};
    for (const auto& [label, text] : texts) {
        if (*label) (*label)->SetText(text);
    }
    // Each room opens at its minimum, in hundredths; the dialog never enables a room itself.
    const double balance = _sessionModel ? _sessionModel->Balance() : 0;
    // The label's 45,000,000 is 4,500,000,000 in hundredths. A balance of 100,000,000 closes this
    // room and leaves the other two alone; without a session the balance counts as 0 and all three
    // close.
    if (balance < 4'500'000'000.0 && imageBest) imageBest->SetInteractable(false);
    if (balance < 90'000'000.0 && imageHigh) imageHigh->SetInteractable(false);
    if (balance < 9'000'000.0 && imageBeginner) imageBeginner->SetInteractable(false);
}

void BetsSelectionDialog::MachineSelected(int index) {
    // Stored before the screen change goes out, so a subscriber that reads the index during the
    // event finds the new one.
    if (_slotModel) _slotModel->SelectedBetIndex = index;
    const auto* data = Data();
    EventsManager::Instance().Publish(NotificationNames::GoToScreen,
                                      data ? data->machineType : std::string());
    Dismiss();
}

}  // namespace Quimbel

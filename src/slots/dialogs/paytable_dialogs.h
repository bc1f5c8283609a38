#pragma once

#include <vector>

#include "core/dialogs/base_dialog.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"
#include "slots/dialogs/machine_dialog_data.h"

namespace Quimbel {

class SessionModel;
class SlotMachineModel;

// Pages through the machine's paytable pictures. The reels stop while it shows; auto-spin goes on
// when it closes.
class PaytableDialog final : public BaseDialog<PaytableDialogData> {
public:
    // Set by the template's builder.
    Ref<Image> Background;
    Ref<Label> PageTitle, PageText;
    Ref<Button> NextButton, PrevButton;

    void OnNext();
    void OnPrev();
    void ClosePaytable();
    int PageIndex() const { return pageIndex; }

protected:
    void Start() override;

private:
    void ShowPage();
    void CheckButtons();

    std::int32_t PageCount() const;

    std::vector<SpriteRef> sprites;
    std::vector<PaytablePage> texts;
    std::int32_t pageIndex = 0;
};

// The beginner, high and best bet rooms, open by balance, before a machine opens.
class BetsSelectionDialog final : public BaseDialog<BetsSelectionDialogData> {
public:
    // Set by the template's builder.
    Ref<Label> minBeginner, maxBeginner, minHigh, maxHigh, minBest, maxBest;
    Ref<Button> imageBeginner, imageHigh, imageBest;

    void MachineSelected(int index);

protected:
    void Inject(Injector& injector) override;
    void Start() override;

private:
    SlotMachineModel* _slotModel = nullptr;
    SessionModel* _sessionModel = nullptr;
};

}  // namespace Quimbel

#pragma once

#include "core/dialogs/base_dialog.h"
#include "core/widgets/number_animator.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/draw/label.h"
#include "slots/dialogs/machine_dialog_data.h"

namespace Quimbel {

// What the three win dialogs share: the win counts up from zero while a coin sound plays, and the
// dialog closes itself after a fixed time. The player cannot close them; the back key can.
template <class T>
class WinDialog : public BaseDialog<T> {
public:
    // Set by the template's builder.
    Ref<NumberAnimator> WonText;
    ClipRef CountSound;

protected:
    void Start() override;
    // The dialog's own set-up beyond the count.
    virtual void ShowExtras(const T&) {}
    // Where the closing timer leads.
    virtual void Close() { this->Dismiss(); }
    virtual float CountSeconds() const = 0;
    virtual float ShownSeconds() const = 0;

private:
    Routine CloseLater(float seconds);
};

class BigWinDialog final : public WinDialog<BigWinDialogData> {
public:
    Ref<Image> Background;

protected:
    void ShowExtras(const BigWinDialogData& data) override;
    float CountSeconds() const override { return 1.2f; }
    float ShownSeconds() const override { return 2; }
};

class JackpotDialog final : public WinDialog<JackpotDialogData> {
protected:
    float CountSeconds() const override { return 2; }
    float ShownSeconds() const override { return 3; }
};

// The end of a free-spin series. Its closing step (the bet panel's unlock, then the next auto-spin)
// runs exactly once, whether the timer or the back key closes it.
class FreeSpinSummaryDialog final : public WinDialog<FreeSpinSummaryDialogData> {
public:
    Ref<Image> Background;
    Ref<Label> SpinText;

protected:
    void ShowExtras(const FreeSpinSummaryDialogData& data) override;
    void Close() override;
    void OnDestroy() override;
    float CountSeconds() const override { return 2; }
    float ShownSeconds() const override { return 5; }

private:
    void RunClosingStep();
    bool _closingStepDone = false;
};

}  // namespace Quimbel

#pragma once

#include <memory>

#include "core/base/base_behaviour.h"
#include "core/dialogs/dialog_data.h"

namespace Quimbel {

class ScreensAndDialogsModel;

// The base of every dialog component, typed by its request record. `BaseDialog<>` is the untyped
// base that the manager holds; it hands the dialog its request before the dialog's first frame.
template <class T = BaseDialogData>
class BaseDialog;

template <>
class BaseDialog<BaseDialogData> : public BaseBehaviour {
public:
    bool AnimateOnEntry = true;
    std::shared_ptr<BaseDialogData> RawData;

    // Every way out ends here.
    virtual void Dismiss();
    // The back key, unless the dialog holds it; most dialogs simply close.
    virtual void Back() { Dismiss(); }

protected:
    void Inject(Injector& injector) override;
    // Publishes "STOP_SPIN" with the flag.
    void StopSpin(bool keepAutoSpin);
    // Publishes "CONTINUE_AUTO_SPIN" with false, inside a machine only.
    void ContinueAutoSpin();

    ScreensAndDialogsModel* _screensAndDialogsModel = nullptr;
};

template <class T>
class BaseDialog : public BaseDialog<BaseDialogData> {
public:
    // The request seen as T; none when it is not one.
    T* Data() const { return dynamic_cast<T*>(RawData.get()); }
};

}  // namespace Quimbel

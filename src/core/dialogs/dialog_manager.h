#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/base/singletons.h"
#include "core/dialogs/base_dialog.h"
#include "core/dialogs/dialog_provider.h"
#include "platform/engine/anim/curve.h"

namespace Quimbel {

// The one dialog queue. Requests wait in the queue and are shown one at a time, highest priority
// first and, among equals, in the order they were made and queued. A dialog is shown behind the
// spinner until it reports itself ready and its pictures are made out of sight (over a few frames, as
// for a scene loaded without activation), then the tint darkens the screen and it plays its entry.
class DialogManager final : public BaseBehaviourSingleton<DialogManager> {
public:
    // Set by the start-up scene's builder.
    Ref<Object> Canvas, Tint, Loading;
    Curve DialogEntryAnimation{{0, 0.55f, Ease::OutBack}, {1, 1}};
    Curve DialogAlphaAnimation{{0, 0, Ease::OutQuad}, {0.45f, 1}, {1, 1}};
    // A dialog ready to show has its pictures made over at most this many frames: what it runs from
    // its readiness on (a count, a timer) must not pass unseen.
    static constexpr int PrepareFrames = 8;

    void ShowDialog(std::shared_ptr<BaseDialogData> data);
    void DismissCurretDialog();
    void DialogDoneLoading();
    void ShowLoading();
    void HideLoading();

    bool IsShowingLoading = false;
    bool IsShowingDialog() const { return static_cast<bool>(_currentDialog); }
    BaseDialog<>* CurrentDialog() const { return _currentDialog.Get(); }
    std::size_t Queued() const { return _queue.size(); }
    // Forgets the requests still waiting that act for the session: all but those that outlive a
    // logout. The dialog on screen stays.
    void DropSessionDialogs();

protected:
    void Inject(Injector& injector) override;
    void Awake() override;
    void Update() override;

private:
    struct Entry {
        std::shared_ptr<BaseDialogData> Data;
        DialogTemplate Template;
        std::uint64_t Order;
    };
    void PresentNext();
    void Reveal();
    Routine EntryAnimation(Ref<BaseDialog<>> dialog);

    IDialogProvider* _provider = nullptr;
    Injector* _container = nullptr;
    std::vector<Entry> _queue;
    Ref<BaseDialog<>> _currentDialog;
    // The dialog whose entry has begun: a second report of readiness must not start it again, or
    // the second run would take the first one's shrunken scale as the size to grow back to.
    Ref<BaseDialog<>> _entered;
    // The dialog whose pictures are being made, and the one whose pictures are made, to be shown in the
    // next update.
    Ref<BaseDialog<>> _preparing, _prepared;
    std::uint64_t _queued = 0;
};

}  // namespace Quimbel

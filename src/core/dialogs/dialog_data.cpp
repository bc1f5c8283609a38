/*
 * Stamps a request with its creation time and queues it on the dialog manager.
 */
#include "core/dialogs/dialog_data.h"

#include "core/dialogs/dialog_manager.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

BaseDialogData::BaseDialogData(Quimbel::DialogViewType view, Quimbel::Priority priority,
                               Quimbel::DialogType type)
    : Priority(priority), Type(type), View(view), CreationTime(Time().Now()) {}

// shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the request.
void BaseDialogData::Show() {
    DialogManager::Instance().ShowDialog(shared_from_this());
}

}  // namespace Quimbel

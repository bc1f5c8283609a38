/*
 * Turns a press of Escape into a single GoBack notification per frame, however many listeners are
 * running, by sharing the number of the last handled frame.
 */
#include "core/navigation/hardware_listener.h"

#include <cstdint>

#include "core/bus/notification_names.h"
#include "core/dialogs/dialog_manager.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/engine.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {
namespace {

// The frame whose back press has gone out, shared by every listener.
struct LastBack {
    std::int64_t Frame = -1;
};

}  // namespace

void HardwareListener::Update() {
    if (!Engine::Current().GetInput().WentDown(Key::Escape)) return;
    std::int64_t& handled = AppLocal<LastBack>().Frame;
    if (handled == Time().FrameCount()) return;
    // Marked before the loading check, so a press ignored because of the loading indicator is also
    // used up for the other listeners.
    handled = Time().FrameCount();
    if (DialogManager::Exists() && DialogManager::Instance().IsShowingLoading) return;
    EventsManager::Instance().Publish<int>(NotificationNames::GoBack, 0);
}

}  // namespace Quimbel

#pragma once

#include "core/bus/events_manager.h"

namespace Quimbel {

// The click of a dialog button; the sound manager plays it.
inline void PlayGenericClick() {
    EventsManager::Instance().Publish<bool>("SoundManager/PlayGenericClick", true);
}

}  // namespace Quimbel

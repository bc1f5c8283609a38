#pragma once

#include "core/base/base_behaviour.h"

namespace Quimbel {

// The back key (Escape): publishes "GO_BACK" unless the loading indicator shows. Each screen has one,
// and while a machine loads beside the lobby two are up: a press still goes out once.
class HardwareListener final : public BaseBehaviour {
protected:
    void Update() override;
};

}  // namespace Quimbel

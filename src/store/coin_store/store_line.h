#pragma once

#include <array>
#include <string>

#include "core/base/base_behaviour.h"
#include "platform/engine/draw/label.h"
#include "platform/engine/ui/button.h"
#include "records/api/package_records.h"

namespace Quimbel {

// One package line of a coin store: its coins, VIP points and price. The rest of the line is the
// template's.
class StoreLine final : public BaseBehaviour {
public:
    Ref<Label> coinText, vipText, priceText;
    Ref<Button> buyButton;
    // The line's badge ("MOST POPULAR", "BEST VALUE"), shown by its flame status.
    Ref<Object> popularBadge, valueBadge, offerBadge;

    // Texts 0 (coins), 1 (VIP points) and 4 (price).
    void init(const std::array<std::string, 5>& texts, bool gold, Api::FlameStatus flameState);
};

}  // namespace Quimbel

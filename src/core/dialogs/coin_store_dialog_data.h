#pragma once

#include "core/dialogs/dialog_data.h"

namespace Quimbel {

// The request that opens the coin store. It carries nothing: the store reads its packages itself.
class CoinStoreDialogData : public BaseDialogData {
public:
    CoinStoreDialogData()
        : BaseDialogData(DialogViewType::CoinStore, Quimbel::Priority::Normal, DialogType::UI) {}
};

}  // namespace Quimbel

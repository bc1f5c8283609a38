#pragma once

#include "core/dialogs/dialog_data.h"
#include "records/api/reward_records.h"

namespace Quimbel {

// The request of the smart-link bonus dialog: the bonus that a smart link gave. The gateway client
// queues it; the store's template "SmartLinkDialog" shows it.
class SmartLinkDialogData : public BaseDialogData {
public:
    explicit SmartLinkDialogData(Api::SmartLinkBonus data)
        : BaseDialogData(DialogViewType::SmartLink, Quimbel::Priority::Normal, DialogType::UI),
          Data(std::move(data)) {}

    Api::SmartLinkBonus Data;
};

}  // namespace Quimbel

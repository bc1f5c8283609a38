#pragma once

#include "core/dialogs/dialog_data.h"
#include "records/api/reward_records.h"

namespace Quimbel {

// The request of the smart-link bonus dialog: the bonus that a smart link gave. The gateway client
// queues it; the dialog that shows it, the template "SmartLinkDialog", comes with the store, and until
// it is registered the queue drops the request with an error line.
class SmartLinkDialogData : public BaseDialogData {
public:
    explicit SmartLinkDialogData(Api::SmartLinkBonus data)
        : BaseDialogData(DialogViewType::SmartLink, Quimbel::Priority::Normal, DialogType::UI),
          Data(std::move(data)) {}

    Api::SmartLinkBonus Data;
};

}  // namespace Quimbel

#pragma once

#include <string>

namespace Quimbel {

// One analytics report, published on "SEND_ANALYTICS_EVENT".
struct AnalyticsVo {
    AnalyticsVo() = default;
    AnalyticsVo(std::string name, std::string triggerEventName, std::string value)
        : EventName(std::move(name)),
          TriggerEventName(std::move(triggerEventName)),
          Value(std::move(value)) {}

    std::string EventName;         // the app event it is logged under
    std::string TriggerEventName;  // what happened: a trigger, a dialog title, a log sender
    std::string Value;             // the detail: an error text, a reply code, or empty
};

}  // namespace Quimbel

#pragma once

#include <string>

namespace Quimbel {

// How the main thread writes numbers: its decimal point and the separator of thousands. The
// device's culture holds, except while a buying dialog is open: its purchaser writes in en-US until
// the dialog goes.
struct NumberCulture {
    std::string Name = "en-US";
    char DecimalPoint = '.';
    char GroupSeparator = ',';

    static NumberCulture EnUS() { return {}; }
    // The culture in force; the device's until something switches it.
    static NumberCulture& Current();
    // A number written with "." as its point, written with this culture's instead.
    std::string Localised(std::string number) const;
    bool operator==(const NumberCulture&) const = default;
};

}  // namespace Quimbel

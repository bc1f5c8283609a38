#pragma once

#include <string>
#include <string_view>

namespace Quimbel {

class Extensions {
public:
    // The MD5 digest of the text's UTF-8 bytes as 32 hexadecimal digits.
    static std::string ToMD5(std::string_view input, bool toLower);
};

}  // namespace Quimbel

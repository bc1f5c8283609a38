#pragma once

#include <string>
#include <string_view>

namespace Quimbel::Sandbox {

// Lower-case hexadecimal digests of a text's bytes.
std::string Md5Hex(std::string_view text);
std::string Sha256Hex(std::string_view text);
// `bytes` random bytes from the system's generator, as hexadecimal text: tokens and signatures.
std::string RandomHex(int bytes);

}  // namespace Quimbel::Sandbox

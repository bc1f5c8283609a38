/*
 * Hashes the bytes in a single OpenSSL call and spells the digest in hexadecimal, throwing if the
 * call fails.
 */
#include "core/helpers/extensions.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Quimbel {

std::string Extensions::ToMD5(std::string_view input, bool toLower) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(input.data(), input.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("The MD5 digest could not be computed");
    }
    const char* hex = toLower ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string text;
    text.reserve(std::size_t{size} * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // The high half of the byte comes first, so 0x3A becomes "3a" or "3A".
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0xF];
    }
    return text;
}

}  // namespace Quimbel

/*
 * Turns text and random bytes into lower-case hexadecimal through OpenSSL. The two digest
 * functions differ only in the algorithm they pass to Digest, and all results go through Hex.
 */
#include "sandbox/core/digest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace Quimbel::Sandbox {
namespace {

// Two digits per byte, high half first, so a byte of 10 gives 0a.
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 15];
    }
    return text;
}

std::string Digest(const EVP_MD* kind, std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &length, kind, nullptr)) {
        throw std::runtime_error("The digest could not be computed");
    }
    return Hex(digest, length);
}

}  // namespace

std::string Md5Hex(std::string_view text) {
    return Digest(EVP_md5(), text);
}

std::string Sha256Hex(std::string_view text) {
    return Digest(EVP_sha256(), text);
}

// The text is twice as long as the count: 20 bytes give 40 characters.
std::string RandomHex(int bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), bytes) != 1) throw std::runtime_error("No random bytes to be had");
    return Hex(buffer.data(), buffer.size());
}

}  // namespace Quimbel::Sandbox

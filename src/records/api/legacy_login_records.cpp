/*
 * Builds the guest token by hashing ID between two configured texts and spelling the digest in
 * hex.
 */
#include "records/api/legacy_login_records.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "records/records_config.h"

namespace Quimbel::Api::OldServer {

void OldLoginRequest::CreateGuestToken() {
    // A missing ID counts as empty text.
    const std::string joined = std::string(RecordsConfig::GuestTokenPrefix) + ID.value_or("") +
                               std::string(RecordsConfig::GuestTokenSuffix);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(joined.data(), joined.size(), digest, &size, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("The guest token could not be computed");
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string token;
    for (unsigned int i = 0; i < size; ++i) {
        // High half first: byte 0x0A gives "0a", so the 16 digest bytes give 32 characters.
        token += hex[digest[i] >> 4];
        token += hex[digest[i] & 0xF];
    }
    // Assigned last, so a failed hash leaves the old Token in place.
    Token = std::move(token);
}

}  // namespace Quimbel::Api::OldServer

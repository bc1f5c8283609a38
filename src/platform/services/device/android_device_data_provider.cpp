/*
 * Answers who the device is and which build runs: the id is drawn once, kept in the "device" store
 * and read back from then on, while version and package id come from build macros.
 */
#include <fmt/format.h>

#include <random>

#include "platform/engine/storage/key_value_store.h"
#include "platform/services/device/device_data_provider.h"

#if !defined(LUMORA_APP_VERSION) || !defined(LUMORA_APP_PACKAGE)
#error "The build's version and package id are missing: see cmake/deployment.cmake"
#endif

namespace Quimbel {
namespace {

constexpr std::string_view IdKey = "SecureSettingsId";

// From the system's entropy rather than the game's seeded generator, which tests replay.
std::string NewDeviceId() {
    std::random_device entropy;
    // The cast comes before the shift because shifting a 32-bit draw by 32 is undefined.
    const std::uint64_t value = (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
    // Zero padding keeps the length fixed: 0x2a becomes 000000000000002a.
    return fmt::format("{:016x}", value);
}

}  // namespace

std::string AndroidDeviceDataProvider::GetDeviceID() {
    KeyValueStore& store = Storage::Open("device", StoreAccess::OwnerOnly);
    // An empty stored id counts as none and is replaced.
    if (auto id = store.GetText(IdKey); id && !id->empty()) return *id;
    store.SetText(IdKey, NewDeviceId());
    return *store.GetText(IdKey);
}

std::string AndroidDeviceDataProvider::GetAppVersion() {
    return LUMORA_APP_VERSION;
}

std::string AndroidDeviceDataProvider::GetPackageName() {
    return LUMORA_APP_PACKAGE;
}

}  // namespace Quimbel

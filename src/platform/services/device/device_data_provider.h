#pragma once

#include <string>

namespace Quimbel {

// Which device this is and which version of the game runs on it.
class IDeviceDataProvider {
public:
    virtual ~IDeviceDataProvider() = default;
    virtual std::string GetDeviceID() = 0;
    virtual std::string GetAppVersion() = 0;
};

// The device's identity as the Android build reports it. A desktop has no secure-settings id, so the
// first run makes a random one of the same form (16 lower-case hexadecimal digits) and keeps it in
// the data folder: it is the guest's account, the same in every run and after a logout.
class AndroidDeviceDataProvider : public IDeviceDataProvider {
public:
    std::string GetDeviceID() override;
    std::string GetAppVersion() override;
    std::string GetPackageName();
};

}  // namespace Quimbel

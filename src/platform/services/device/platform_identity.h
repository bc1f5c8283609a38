#pragma once

#include <string_view>

namespace Quimbel {

// Which build the program runs as. The desktop program plays the Android build by default; tests
// switch it so that the iPhone and web branches run too.
enum class RuntimePlatform { Android, IPhone, Web };

struct PlatformIdentity {
    RuntimePlatform Platform = RuntimePlatform::Android;

    bool IsHandheld() const { return Platform != RuntimePlatform::Web; }
    bool IsIPhone() const { return Platform == RuntimePlatform::IPhone; }
    bool IsWeb() const { return Platform == RuntimePlatform::Web; }
};

// The identity of the running application; it goes with the application.
PlatformIdentity& Identity();

}  // namespace Quimbel

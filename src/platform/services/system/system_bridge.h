#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quimbel {

// What the game asks of the operating system: open an address in the browser or store, the
// clipboard, a short buzz of the device, and quitting. The desktop layer has the real one; tests read what
// was asked.
class ISystemBridge {
public:
    virtual ~ISystemBridge() = default;
    // Opens an http or https address; anything else is refused. Never goes through a shell.
    virtual bool OpenAddress(std::string_view address) = 0;
    virtual void CopyToClipboard(std::string_view text) = 0;
    // One short vibration, as long as the platform makes it.
    virtual void Vibrate() = 0;
    // True keeps the screen from sleeping; false lets it sleep by the system's own setting.
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual void Quit() = 0;
};

// Keeps what the game asked for instead of doing it: the bridge of headless runs.
class RecordingSystemBridge final : public ISystemBridge {
public:
    bool OpenAddress(std::string_view address) override;
    void CopyToClipboard(std::string_view text) override { Clipboard = text; }
    void Vibrate() override { ++Vibrations; }
    void KeepScreenAwake(bool awake) override { ScreenKeptAwake = awake; }
    void Quit() override { QuitAsked = true; }

    std::vector<std::string> Opened;
    std::string Clipboard;
    bool QuitAsked = false;
    bool ScreenKeptAwake = false;
    int Vibrations = 0;
};

// Whether an address may be opened: http or https with a host.
bool IsWebAddress(std::string_view address);

}  // namespace Quimbel

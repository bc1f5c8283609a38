#pragma once

#include <string_view>

#include "core/dialogs/base_dialog.h"

namespace Quimbel {

class SessionModel;

// Shown when the game server dropped this client with the reason "kick".
class KickedDialogData : public BaseDialogData {
public:
    KickedDialogData();
};

// What the kicked dialog needs of the server connection: an entry in the gateway's client log, and
// a reconnect. The gateway client and the connection's retry provide it; while nothing is bound the
// dialog still clears the kick and closes, and neither call goes out.
class IKickedDialogServer {
public:
    virtual ~IKickedDialogServer() = default;
    // A client-log entry whose "message" field is `message`, with the player's identity fields.
    virtual void SendClientLog(std::string_view message) = 0;
    // Starts the game-server reconnect unless the connection is connecting or connected already.
    virtual void ReconnectUnlessConnected() = 0;
};

// One button, Reload. The back key cannot close it: a kick that is dismissed without reloading would
// leave the session kicked with nothing to reconnect it.
class KickedDialog final : public BaseDialog<KickedDialogData> {
public:
    void Reload();

protected:
    void Inject(Injector& injector) override;
    void Start() override;
    void OnDestroy() override;

private:
    void SendClientLog(std::string_view message);

    SessionModel* _sessionModel = nullptr;
    IKickedDialogServer* _server = nullptr;
};

}  // namespace Quimbel

/*
 * Declares the connection whose public calls go out through the current client and whose incoming
 * records reach the base class through the Deliver overloads. Connecting is split into protected
 * steps, ConnectClient, prepareConfig and prepareEvents, so that a subclass can replace Connect
 * and still share the rest. The client, its settings, the set-aside clients and the disposed flag
 * are the state that these steps and the frame pump share. A connection has to be opened before a
 * login can be sent, since the client is created only then.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/config/game_types.h"
#include "platform/engine/routines/routine.h"
#include "platform/net/gameserver/game_client.h"
#include "server/connection/base_server_connection.h"

namespace Quimbel {

namespace Net {
// The class holds the network by reference only, so this declaration is enough here; the source
// file includes the full type.
class GameNetwork;
}

// The game-server connection over the client library. Each Connect builds a new client; a frame pump
// drains the current client's events once a frame, at the end of the frame, so that every handler
// runs on the main thread in arrival order.
class SmartFoxServerConnection : public BaseServerConnection {
public:
    // The zone and versions the constructor copies into the base class's settings. The zone goes
    // into both the client's configuration and the login, the versions into the login parameters
    // alone.
    struct SlotType {
        std::string Zone;
        std::string Version;
        std::int32_t CodeVersion = 0;
        std::int32_t CodeVersion2 = 0;
    };
    // The reference stays valid until the program exits, so callers may keep it.
    static const SlotType& SlotsConfig();

    // Set by the constructor. A subclass that needs another port must set it after this
    // constructor has run, as the web variant does.
    static constexpr std::int32_t DefaultPort = 444;
    // Copied into the client's configuration at each ConnectClient.
    static constexpr float ConnectTimeoutSeconds = 10;

    explicit SmartFoxServerConnection(Injector& injector);
    ~SmartFoxServerConnection() override;

    // Throws std::invalid_argument for a value that is neither Production nor Stage.
    static std::string GetServerUrlByEnvironment(ServerEnvironment environment);

    bool IsConnected() const override;
    bool IsConnecting() const override;
    // Empty while there is no client.
    std::string getSession() const override;
    // Changes when Connect replaces the client, so it can tell one client from the next, but it
    // says nothing about the session.
    std::string getHash() const override;

    // The outcome does not come back from this call: it arrives later through onConnection, when
    // the pump hands over the client's Connection event.
    void Connect() override;
    // Without a client this logs a warning and sends no login, so no answer follows. A refusal
    // comes back through onLogin with IsSuccess false.
    void Login(const std::string& username, const std::string& password, bool force) override;
    void Logout() override;
    void Disconnect() override;
    void JoinRoom(const std::string& name, std::int64_t minBet) override;
    void RequestPlayerProfile(const std::string& userName) override;
    void PlayRoomBonus(const std::string& suffix) override;
    void LeaveRoom() override;
    void Spin(std::int64_t betAmount, std::int32_t lineAmount) override;
    void RequestTournamentData(std::int32_t crowns) override;
    void TakeSeat(std::int32_t seatId) override;
    void CollectScratchCard() override;
    void RequestLotteryData() override;
    void CollectHourlyBonus(std::int32_t type, std::int32_t luckycoinmode) override;
    void UpdateHourlyBonusTimer() override;
    void Admin_Request_Spin_Result(const std::string& spinResult) override;
    void SendPublicMessage(const std::string& message) override;
    void RequestContestData(const std::string& contestName) override;
    void RequestRudeStateData(const std::string& data) override;
    void RequestZelvoChangeBet(std::int64_t bet, const std::vector<std::string>& userNames) override;
    void PingServer() override;

    // Null while there is no client, so callers must test the result.
    std::shared_ptr<Net::GameUser> GetUserById(std::int32_t id) const override;
    // These two callbacks are overridden here, so the seat models passed to Deliver go through
    // this class's own versions first.
    void onSeatTaken(const TakeSeatResponseModel& model) override;
    void onSeatsUpdated(const SeatStructureResponseModel& model) override;

    // Stops the frame pump.
    virtual void Dispose();

    // The pump's step: hands the current client's queued events to their handlers.
    void ProcessEvents();

protected:
    // The steps of Connect after the address is chosen: the web build's variant shares them.
    void ConnectClient(bool secure);
    // Must run after the address is set and before the client connects, since the client gets
    // _config as it stands at that moment.
    void prepareConfig(bool secure);
    // Called by ConnectClient for each new client, with _server already set. An override that does
    // not call this version loses the connection, login and room listeners.
    virtual void prepareEvents();

    // Extension replies and pushes (smart_fox_dispatch.cpp).
    void OnExtensionResponse(const Net::GameEvent& event);
    template <class Record>
    void handleEvent(const std::string& command, const Net::GameEvent& event);

    // The client library's room events (smart_fox_rooms.cpp).
    void OnRoomJoin(const Net::GameEvent& event);
    void OnRoomJoinError(const Net::GameEvent& event);
    void OnRoomVariableUpdate(const Net::GameEvent& event);
    void OnUserEnterRoom(const Net::GameEvent& event);
    void OnUserExitRoom(const Net::GameEvent& event);
    void OnPublicMessage(const Net::GameEvent& event);
    // The community bonus's progress from the room variable "p": "counter,total".
    void ReadBonusProgress(const Net::GameVariable& progress);

private:
    // One overload for each record type, so that generic code can hand over a record and let its
    // type choose the callback at compile time. A SpinResultResponseModel, for example, ends in
    // onSpinFinished. A new record type needs its own overload here.
    void Deliver(const LoginResponseModel& model) { onLogin(model); }
    void Deliver(const SpinResultResponseModel& model) { onSpinFinished(model); }
    void Deliver(const SeatStructureResponseModel& model) { onSeatsUpdated(model); }
    void Deliver(const TakeSeatResponseModel& model) { onSeatTaken(model); }
    void Deliver(const UserStandResponseModel& model) { onUserStand(model); }
    void Deliver(const CustomRoomListResponseModel& model) { onRoomListReceived(model); }
    void Deliver(const RoomBetsResponseModel& model) { onRoomBetsReceived(model); }
    void Deliver(const MoneyUpdateResponseModel& model) { onMoneyUpdated(model); }
    void Deliver(const JackpotResponseModel& model) { onJackpotResponse(model); }
    void Deliver(const RoomBonusResponseModel& model) { onRoomBonusEvent(model); }
    void Deliver(const CommunityRoomBonusResponseModel& model) { onCommunityRoomBonusEvent(model); }
    void Deliver(const TournamentStateResponseModel& model) { onTournamentStateUpdated(model); }
    void Deliver(const BonusEndResponseModel& model) { onBonusEndUpdated(model); }
    void Deliver(const ContestStateResponseModel& model) { onContestStateResponseEvent(model); }
    void Deliver(const ContestEndResponseModel& model) { onContestEndResponseEvent(model); }
    void Deliver(const RudeStateResponseModel& model) { onRudeStateResponseEvent(model); }
    void Deliver(const UserListResponseModel& model) { onZELVOUserListRepsonseEvent(model); }
    void Deliver(const UserListUpdateResponseModel& model) { onZELVOUserListUpdateResponseEvent(model); }
    void Deliver(const SetBetResponseModel& model) { onZELVOSetBetResponseEvent(model); }
    void Deliver(const UserStatsResponseModel& model) { onZELVOUserStatsResponseEvent(model); }
    void Deliver(const UserProfileResponseModel& model) { onUserProfileEvent(model); }
    void Deliver(const UserDataResponseModel& model) { onUserDataRecieved(model); }
    void Deliver(const HourlyBonusCollectResponseModel& model) { onHourlyBonusCollected(model); }
    void Deliver(const ScratchCardResponseModel& model) { onScratchCardTriggered(model); }
    void Deliver(const LotteryResponseModel& model) { onLotteryDataReceived(model); }
    void Deliver(const InventoryUpdateResponseModel& model) { onInventoryUpdated(model); }
    void Deliver(const ErrorResponseModel& model) { onErrorResponse(model); }
    void Deliver(const SfsPushResponseModel& model) { OnSfsPushEventReceived(model); }
    void Deliver(const TriggerCampaignResponseModel& model) { onTriggerCampaign(model); }

    void Send(const std::string& command, const Net::ParamObject& params);
    void SeatPlayer(const GameServer::Models::PlayerModel& player, std::int32_t seatID);
    // Static, with the connection passed as a Ref: a member coroutine would hold a bare this
    // across its waits and could not tell that the object had been destroyed.
    static Routine sendServerEvents(Ref<SmartFoxServerConnection> connection);

    // Not owned; it must outlive this connection, because each new client is built on it.
    Net::GameNetwork& _network;
    Net::GameClientConfig _config;
    // The current client, null until the first ConnectClient. A handler may replace it during a
    // drain, so code that calls into the client must not assume that it is still the same one
    // afterwards.
    std::unique_ptr<Net::GameClient> _server;
    // Clients replaced while their own events were being handed over, kept until the drain returns.
    std::vector<std::unique_ptr<Net::GameClient>> _retired;
    // Read by the pump before and after each wait; once it is true, the pump's coroutine ends.
    bool _disposed = false;
};

}  // namespace Quimbel

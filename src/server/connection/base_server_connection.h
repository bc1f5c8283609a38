/*
 * Defines the abstract connection that features talk to and concrete transports derive from.
 * Requests go out through pure virtual methods that return nothing; what the server sends comes in
 * through the on... handlers, which pass it to events and to the bus. The base stores the
 * connection settings and holds references to shared models, while a subclass does the actual
 * talking to the server. Handle and processResponse are the common last steps of the plain
 * handlers, so an override should end in one of them, or in the base handler, to keep subscribers
 * informed.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/server_keep_alive.h"
#include "core/bus/events_manager.h"
#include "platform/engine/base/event.h"
#include "platform/engine/base/ref.h"
#include "platform/net/gameserver/game_room.h"
#include "records/game/models/account_models.h"
#include "records/game/models/bonus_models.h"
#include "records/game/models/contest_models.h"
#include "records/game/models/hourly_models.h"
#include "records/game/models/room_models.h"
#include "records/game/models/spin_models.h"
#include "records/game/results.h"

namespace Quimbel {

// Declarations are enough for the reference members and return types below; code that uses the
// members of these types must include their headers.
class ConnectionStatusModel;
struct EliminationModel;
class Injector;
class SessionModel;
class SlotMachineModel;

// The game-server connection that every feature holds: one request per thing the client asks of the
// server, one event per kind of reply or push, and a handler for each that does its own work, raises
// its event and then publishes the payload on the bus under the payload's own type. Most features
// subscribe on the bus; the events are for the few services that the container wires.
class BaseServerConnection : public IServerKeepAlive {
public:
    using ConnectResponse = GameServer::Response::ConnectResponse;
    using DisconnectResponse = GameServer::Response::DisconnectResponse;
    using JoinRoomResponse = GameServer::Response::JoinRoomResponse;
    using MessageResponse = GameServer::Response::MessageResponse;
    using UserActionResponse = GameServer::Response::UserActionResponse;
    using RoomVariableUpdateResponse = GameServer::Response::RoomVariableUpdateResponse;
    using LoginResponseModel = GameServer::Models::LoginResponseModel;
    using CustomRoomListResponseModel = GameServer::Models::CustomRoomListResponseModel;
    using RoomBetsResponseModel = GameServer::Models::RoomBetsResponseModel;
    using InventoryUpdateResponseModel = GameServer::Models::InventoryUpdateResponseModel;
    using ErrorResponseModel = GameServer::Models::ErrorResponseModel;
    using TakeSeatResponseModel = GameServer::Models::TakeSeatResponseModel;
    using UserStandResponseModel = GameServer::Models::UserStandResponseModel;
    using MoneyUpdateResponseModel = GameServer::Models::MoneyUpdateResponseModel;
    using SpinResultResponseModel = GameServer::Models::SpinResultResponseModel;
    using ZereziRirBonusGameResponseModel = GameServer::Models::ZereziRirBonusGameResponseModel;
    using SeatStructureResponseModel = GameServer::Models::SeatStructureResponseModel;
    using HourlyBonusCollectResponseModel = GameServer::Models::HourlyBonusCollectResponseModel;
    using ScratchCardResponseModel = GameServer::Models::ScratchCardResponseModel;
    using SfsPushResponseModel = GameServer::Models::SfsPushResponseModel;
    using UserDataResponseModel = GameServer::Models::UserDataResponseModel;
    using BonusEndResponseModel = GameServer::Models::BonusEndResponseModel;
    using TournamentStateResponseModel = GameServer::Models::TournamentStateResponseModel;
    using RoomBonusResponseModel = GameServer::Models::RoomBonusResponseModel;
    using CommunityRoomBonusResponseModel = GameServer::Models::CommunityRoomBonusResponseModel;
    using UserProfileResponseModel = GameServer::Models::UserProfileResponseModel;
    using ContestStateResponseModel = GameServer::Models::ContestStateResponseModel;
    using ContestEndResponseModel = GameServer::Models::ContestEndResponseModel;
    using LotteryResponseModel = GameServer::Models::LotteryResponseModel;
    using RudeStateResponseModel = GameServer::Models::RudeStateResponseModel;
    using UserListResponseModel = GameServer::Models::UserListResponseModel;
    using SetBetResponseModel = GameServer::Models::SetBetResponseModel;
    using UserListUpdateResponseModel = GameServer::Models::UserListUpdateResponseModel;
    using UserStatsResponseModel = GameServer::Models::UserStatsResponseModel;
    using TriggerCampaignResponseModel = GameServer::Models::TriggerCampaignResponseModel;
    using JackpotResponseModel = GameServer::Models::JackpotResponseModel;

    // Makes this object the one that Instance returns, so constructing a second connection
    // redirects later callers of Instance to it.
    explicit BaseServerConnection(Injector& injector);
    ~BaseServerConnection() override;

    // The connection made last, or none once it is gone.
    static BaseServerConnection* Instance();

    std::string Name;  // a label for diagnostics

    // Payloads travel by const reference, so a listener that needs one after the call must copy
    // it.
    Event<const ConnectResponse&> ConnectionProcessed;
    Event<const DisconnectResponse&> Disconnected;
    Event<const JoinRoomResponse&> JoinRoomProcessed;
    Event<const LoginResponseModel&> LoginProcessed;
    // Carries a plain bool, which Handle cannot accept because it expects an event over a const
    // reference. Code that waits for this event after Logout would wait for ever.
    Event<bool> LogoutProcessed;  // never raised
    // Raised by onMessage; handler and event names often differ a little, so find the pair through
    // the Handle call.
    Event<const MessageResponse&> MessageReceived;
    Event<const UserActionResponse&> UserActed;
    Event<const CustomRoomListResponseModel&> RoomListReceived;
    Event<const RoomBetsResponseModel&> RoomBetsReceived;
    Event<const InventoryUpdateResponseModel&> InventoryUpdated;
    Event<const ErrorResponseModel&> ErrorReceived;
    Event<const TakeSeatResponseModel&> SeatTaken;
    // Shares its stem with onUserStand and UserStandResponseModel, but inside the class the bare
    // name means this event.
    Event<const UserStandResponseModel&> UserStand;
    Event<const MoneyUpdateResponseModel&> MoneyUpdated;
    Event<const SpinResultResponseModel&> SpinFinished;
    Event<const ZereziRirBonusGameResponseModel&> BonusGameResponseRecived;  // nothing dispatches to it
    Event<const SeatStructureResponseModel&> SeatsUpdated;
    // Raised by onHourlyBonusCollected.
    Event<const HourlyBonusCollectResponseModel&> HourlyBonusUpdated;
    Event<const ScratchCardResponseModel&> ScratchCardTriggered;
    Event<const SfsPushResponseModel&> SfsPushEventReceived;
    Event<const UserDataResponseModel&> UserDataReceived;
    Event<const BonusEndResponseModel&> BonusEndUpdated;
    Event<const TournamentStateResponseModel&> TournamentStateUpdated;
    // Raised by onRoomVarUpdate, and carries the response type of the client library rather than a
    // game model.
    Event<const RoomVariableUpdateResponse&> RoomVariableUpdated;
    Event<const RoomBonusResponseModel&> RoomBonusEventRecived;
    Event<const CommunityRoomBonusResponseModel&> CommunityRoomBonusEventRecived;
    Event<const UserProfileResponseModel&> UserProfileEventRecived;
    Event<const ContestStateResponseModel&> ContestStateEventRecived;
    Event<const ContestEndResponseModel&> ContestEndEventRecived;
    // Raised by onLotteryDataReceived.
    Event<const LotteryResponseModel&> LotteryResponseReceived;
    // The spelling of this name and of its neighbours is part of the interface; changing it means
    // changing every subscriber as well.
    Event<const RudeStateResponseModel&> RudeStateResponseRecived;
    Event<const UserListResponseModel&> ZELVOUserListEventRecived;
    Event<const SetBetResponseModel&> ZELVOSetBetEventRecived;
    Event<const UserListUpdateResponseModel&> ZELVOUserListUpdateEventRecived;
    Event<const UserStatsResponseModel&> ZELVOUserStatsEventRecived;
    Event<const TriggerCampaignResponseModel&> SfsTriggerCampaign;
    Event<const JackpotResponseModel&> JackpotResponseRecived;

    // Two separate questions: false here does not by itself mean that no attempt is under way,
    // which is what IsConnecting answers.
    virtual bool IsConnected() const = 0;
    virtual bool IsConnecting() const = 0;

    // Returns a reference to the stored text, so a caller that needs the old address after
    // SetAddress must copy it first.
    virtual const std::string& Address() const { return _address; }
    // The base setters only store the value and do not reconnect or tell the server. They are
    // virtual, so a subclass that must react to a change can override them.
    virtual void SetAddress(std::string value) { _address = std::move(value); }
    virtual std::int32_t Port() const { return _port; }
    virtual void SetPort(std::int32_t value) { _port = value; }
    virtual const std::string& Zone() const { return _zone; }
    virtual void SetZone(std::string value) { _zone = std::move(value); }
    virtual const std::string& Version() const { return _version; }
    virtual void SetVersion(std::string value) { _version = std::move(value); }
    virtual std::int32_t CodeVersion() const { return _codeVersion; }
    virtual void SetCodeVersion(std::int32_t value) { _codeVersion = value; }
    // Independent of CodeVersion: setting one leaves the other as it was, and both are 0 until
    // set.
    virtual std::int32_t CodeVersion2() const { return _codeVersion2; }
    virtual void SetCodeVersion2(std::int32_t value) { _codeVersion2 = value; }

    // Diagnostics only; never logged.
    virtual std::string getSession() const = 0;
    virtual std::string getHash() const = 0;

    // This and the requests below return nothing, so a caller learns the outcome from the events
    // or the bus and not from the call.
    virtual void Connect() = 0;
    // The texts come by reference and belong to the caller; an implementation that sends them
    // later must keep its own copies.
    virtual void Login(const std::string& username, const std::string& password, bool force) = 0;
    virtual void Logout() = 0;
    virtual void Disconnect() = 0;
    // The bet is 64-bit, as in Spin, so amounts above 2,147,483,647 fit; keep that width in
    // overrides and callers.
    virtual void JoinRoom(const std::string& name, std::int64_t minBet) = 0;
    virtual void RequestPlayerProfile(const std::string& userName) = 0;
    virtual void PlayRoomBonus(const std::string& suffix) = 0;
    virtual void LeaveRoom() = 0;
    // The bet comes first and the line count second. Both are integers, so swapped arguments still
    // compile, and a 64-bit bet passed as lineAmount would be narrowed.
    virtual void Spin(std::int64_t betAmount, std::int32_t lineAmount) = 0;
    virtual void RequestTournamentData(std::int32_t crowns) = 0;
    virtual void TakeSeat(std::int32_t seatId) = 0;
    virtual void CollectScratchCard() = 0;
    virtual void RequestLotteryData() = 0;
    // Both parameters have the same type, so the compiler does not notice when they are swapped.
    virtual void CollectHourlyBonus(std::int32_t type, std::int32_t luckycoinmode) = 0;
    virtual void UpdateHourlyBonusTimer() = 0;
    virtual void Admin_Request_Spin_Result(const std::string& spinResult) = 0;
    virtual void SendPublicMessage(const std::string& message) = 0;
    virtual void RequestContestData(const std::string& contestName) = 0;
    virtual void RequestRudeStateData(const std::string& data) = 0;
    // One bet goes with a whole list of user names. The list may be empty as far as this signature
    // is concerned, so an implementation has to decide what that means.
    virtual void RequestZelvoChangeBet(std::int64_t bet, const std::vector<std::string>& userNames) = 0;
    // Declared again as pure so that a concrete connection has to supply it; code that knows only
    // IServerKeepAlive can then ping through the base interface.
    void PingServer() override = 0;

    // The client library's record of a user, or none.
    virtual std::shared_ptr<Net::GameUser> GetUserById(std::int32_t id) const;

    // The handlers from here to onTournamentStateUpdated are public, so code outside the class can
    // feed a payload in as if it had arrived from the server; the later group is protected.
    virtual void onSeatTaken(const TakeSeatResponseModel& model);
    virtual void onUserStand(const UserStandResponseModel& model);
    virtual void onMoneyUpdated(const MoneyUpdateResponseModel& model);
    virtual void onBonusGame(const ZereziRirBonusGameResponseModel& model);
    virtual void onSpinFinished(const SpinResultResponseModel& model);
    virtual void onSeatsUpdated(const SeatStructureResponseModel& model);
    virtual void onScratchCardTriggered(const ScratchCardResponseModel& model);
    virtual void OnSfsPushEventReceived(const SfsPushResponseModel& model);
    virtual void onHourlyBonusCollected(const HourlyBonusCollectResponseModel& model);
    virtual void onUserDataRecieved(const UserDataResponseModel& model);
    virtual void onLotteryDataReceived(const LotteryResponseModel& model);
    virtual void onBonusEndUpdated(const BonusEndResponseModel& model);
    // The only handler that is not virtual: a subclass cannot change what happens here, and a
    // method of the same name would merely hide it.
    void onTournamentStateUpdated(const TournamentStateResponseModel& model);

protected:
    // Publishes on the bus's type channel under T, the handler's declared payload type.
    template <class T>
    void processResponse(const T& response) {
        // T is the static type of the parameter. An object of a type derived from T that is passed
        // as const T& goes out under T, so subscribers to the derived type do not receive it.
        _eventsManager.Publish<T>(response);
    }
    // The plain handler: the event when it has listeners, then the bus.
    template <class T>
    void Handle(const Event<const T&>& event, const T& response) {
        // Listeners on the event are served before bus subscribers, so state that a listener
        // updates is already in place when the bus delivers.
        if (!event.Empty()) event.Raise(response);
        // Runs whether or not the event had listeners, so bus subscribers do not depend on anyone
        // using the event.
        processResponse(response);
    }

    // An override that adds work should still raise the event and publish, most simply by calling
    // the base handler where it only forwards. Skipping that leaves both kinds of subscribers
    // without the payload.
    virtual void onConnection(const ConnectResponse& response);
    virtual void onDisconnect(const DisconnectResponse& response);
    virtual void onJoinRoom(const JoinRoomResponse& response);
    virtual void onRoomVarUpdate(const RoomVariableUpdateResponse& response);
    virtual void onLogin(const LoginResponseModel& model);
    virtual void onMessage(const MessageResponse& response);
    virtual void onUserAction(const UserActionResponse& response);
    virtual void onCommunityRoomBonusEvent(const CommunityRoomBonusResponseModel& model);
    virtual void onRoomBonusEvent(const RoomBonusResponseModel& model);
    virtual void onUserProfileEvent(const UserProfileResponseModel& model);
    virtual void onContestEndResponseEvent(const ContestEndResponseModel& model);
    virtual void onContestStateResponseEvent(const ContestStateResponseModel& model);
    virtual void onRudeStateResponseEvent(const RudeStateResponseModel& model);
    virtual void onZELVOUserListRepsonseEvent(const UserListResponseModel& model);
    virtual void onZELVOUserStatsResponseEvent(const UserStatsResponseModel& model);
    virtual void onZELVOSetBetResponseEvent(const SetBetResponseModel& model);
    virtual void onZELVOUserListUpdateResponseEvent(const UserListUpdateResponseModel& model);
    virtual void onTriggerCampaign(const TriggerCampaignResponseModel& model);
    virtual void onJackpotResponse(const JackpotResponseModel& model);
    virtual void onRoomListReceived(const CustomRoomListResponseModel& model);
    virtual void onRoomBetsReceived(const RoomBetsResponseModel& model);
    virtual void onInventoryUpdated(const InventoryUpdateResponseModel& model);
    virtual void onErrorResponse(const ErrorResponseModel& model);

    // Services that know the connection in turn, reached when first needed.
    ConnectionStatusModel& StatusModel();
    // A line of the gateway's client log, with the player's identity added by the gateway client.
    void SendClientLog(std::vector<std::pair<std::string, std::string>> fields);

    // Reference members are bound once in the constructor and cannot be pointed elsewhere, which
    // also rules out assigning one connection to another. Initialisation follows this declaration
    // order, so keep the constructor's list in step with it.
    Injector& _injector;
    SessionModel& _sessionModel;
    SlotMachineModel& _slotMachineModel;
    EliminationModel& _eliminationModel;
    // The bus that processResponse publishes on; it has to be alive for as long as handlers can
    // run.
    EventsManager& _eventsManager;

private:
    // Private on purpose of access: a subclass reads and writes the settings through the virtual
    // accessors, so an overridden accessor is not bypassed.
    std::string _address;
    // Stays 0 until SetPort is called, and the base does not check the range of what it is given.
    std::int32_t _port = 0;
    std::string _zone;
    std::string _version;
    std::int32_t _codeVersion = 0;
    std::int32_t _codeVersion2 = 0;
};

}  // namespace Quimbel

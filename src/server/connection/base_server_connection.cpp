/*
 * Supplies the default behaviour of a game-server connection: it looks up the shared models,
 * registers itself as the latest connection, and forwards incoming payloads. Each handler here
 * hands its payload and the matching event to Handle, which raises the event if it has listeners
 * and then publishes on the bus. A subclass that overrides a virtual handler takes over both
 * steps.
 */
#include "server/connection/base_server_connection.h"

#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/inject/injector.h"
#include "server/connection/connection_status_model.h"

namespace Quimbel {
namespace {

// Returns a reference to the one application-wide slot, so the constructor can assign it and
// Instance can read it.
Ref<BaseServerConnection>& Latest() {
    return AppLocal<Ref<BaseServerConnection>>();
}

}  // namespace

// The looked-up objects are kept as references, not owned, so the injector and these services must
// outlive the connection.
BaseServerConnection::BaseServerConnection(Injector& injector)
    : _injector(injector),
      _sessionModel(injector.Get<SessionModel>()),
      _slotMachineModel(injector.Get<SlotMachineModel>()),
      _eliminationModel(injector.Get<EliminationModel>()),
      _eventsManager(injector.Get<EventsManager>()) {
    // A newer connection replaces an older one here. The slot is filled before any subclass
    // constructor body has run, so pure virtual methods must not be called through Instance until
    // construction is complete.
    Latest() = this;
}

BaseServerConnection::~BaseServerConnection() = default;

BaseServerConnection* BaseServerConnection::Instance() {
    return Latest().Get();
}

// Asks the injector on each call instead of keeping a reference from the constructor as the other
// models do, because that service knows the connection in turn.
ConnectionStatusModel& BaseServerConnection::StatusModel() {
    return _injector.Get<ConnectionStatusModel>();
}

// The base keeps no user records, so any id gives null, and callers must check the result unless a
// subclass supplies the lookup.
std::shared_ptr<Net::GameUser> BaseServerConnection::GetUserById(std::int32_t) const {
    return nullptr;
}

// Handle deduces the payload type from both the event and the response, so pairing a handler with
// an event of another type does not compile.
void BaseServerConnection::onConnection(const ConnectResponse& response) {
    Handle(ConnectionProcessed, response);
}
void BaseServerConnection::onRoomVarUpdate(const RoomVariableUpdateResponse& response) {
    Handle(RoomVariableUpdated, response);
}
void BaseServerConnection::onMessage(const MessageResponse& response) {
    Handle(MessageReceived, response);
}
void BaseServerConnection::onUserAction(const UserActionResponse& response) {
    Handle(UserActed, response);
}
void BaseServerConnection::onCommunityRoomBonusEvent(const CommunityRoomBonusResponseModel& model) {
    Handle(CommunityRoomBonusEventRecived, model);
}
void BaseServerConnection::onRoomBonusEvent(const RoomBonusResponseModel& model) {
    Handle(RoomBonusEventRecived, model);
}
void BaseServerConnection::onUserProfileEvent(const UserProfileResponseModel& model) {
    Handle(UserProfileEventRecived, model);
}
void BaseServerConnection::onContestEndResponseEvent(const ContestEndResponseModel& model) {
    Handle(ContestEndEventRecived, model);
}
void BaseServerConnection::onContestStateResponseEvent(const ContestStateResponseModel& model) {
    Handle(ContestStateEventRecived, model);
}
void BaseServerConnection::onRudeStateResponseEvent(const RudeStateResponseModel& model) {
    Handle(RudeStateResponseRecived, model);
}
void BaseServerConnection::onZELVOUserListRepsonseEvent(const UserListResponseModel& model) {
    Handle(ZELVOUserListEventRecived, model);
}
void BaseServerConnection::onZELVOUserStatsResponseEvent(const UserStatsResponseModel& model) {
    Handle(ZELVOUserStatsEventRecived, model);
}
void BaseServerConnection::onZELVOSetBetResponseEvent(const SetBetResponseModel& model) {
    Handle(ZELVOSetBetEventRecived, model);
}
void BaseServerConnection::onZELVOUserListUpdateResponseEvent(const UserListUpdateResponseModel& model) {
    Handle(ZELVOUserListUpdateEventRecived, model);
}
void BaseServerConnection::onJackpotResponse(const JackpotResponseModel& model) {
    Handle(JackpotResponseRecived, model);
}
void BaseServerConnection::onRoomListReceived(const CustomRoomListResponseModel& model) {
    Handle(RoomListReceived, model);
}
void BaseServerConnection::onRoomBetsReceived(const RoomBetsResponseModel& model) {
    Handle(RoomBetsReceived, model);
}
void BaseServerConnection::onInventoryUpdated(const InventoryUpdateResponseModel& model) {
    Handle(InventoryUpdated, model);
}
void BaseServerConnection::onErrorResponse(const ErrorResponseModel& model) {
    Handle(ErrorReceived, model);
}
void BaseServerConnection::onSeatTaken(const TakeSeatResponseModel& model) {
    Handle(SeatTaken, model);
}
// UserStand is the event member here, not a type; the payload type is UserStandResponseModel.
void BaseServerConnection::onUserStand(const UserStandResponseModel& model) {
    Handle(UserStand, model);
}
void BaseServerConnection::onBonusGame(const ZereziRirBonusGameResponseModel& model) {
    Handle(BonusGameResponseRecived, model);
}
void BaseServerConnection::onSpinFinished(const SpinResultResponseModel& model) {
    Handle(SpinFinished, model);
}
void BaseServerConnection::onSeatsUpdated(const SeatStructureResponseModel& model) {
    Handle(SeatsUpdated, model);
}
void BaseServerConnection::onScratchCardTriggered(const ScratchCardResponseModel& model) {
    Handle(ScratchCardTriggered, model);
}
void BaseServerConnection::OnSfsPushEventReceived(const SfsPushResponseModel& model) {
    Handle(SfsPushEventReceived, model);
}
// The event is named for an update while the handler is named for a collection; listeners
// subscribe to HourlyBonusUpdated.
void BaseServerConnection::onHourlyBonusCollected(const HourlyBonusCollectResponseModel& model) {
    Handle(HourlyBonusUpdated, model);
}
void BaseServerConnection::onUserDataRecieved(const UserDataResponseModel& model) {
    Handle(UserDataReceived, model);
}
void BaseServerConnection::onLotteryDataReceived(const LotteryResponseModel& model) {
    Handle(LotteryResponseReceived, model);
}
// This handler is not virtual, so a call runs this body even when made through a subclass that
// declares a method of the same name.
void BaseServerConnection::onTournamentStateUpdated(const TournamentStateResponseModel& model) {
    Handle(TournamentStateUpdated, model);
}

}  // namespace Quimbel

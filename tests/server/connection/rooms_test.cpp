/*
 * Drives room traffic through a connection that the fixture has already brought up. Tests push raw
 * JSON as the game server would send it, and nothing is handled until the journey takes a step, so
 * checks on replies come after one. What arrives shows up in three places: the room model, the
 * events on the bus and the log, while Sent() holds what the client sent back. Room 3 is the room
 * the tests join, and the model follows only the room that is active.
 */
#include <gtest/gtest.h>

#include "core/models/slot_machine_model.h"
#include "records/game/records/room_records.h"
#include "records/game/server_message.h"
#include "tests/server/connection/connection_journey.h"

namespace Quimbel {
namespace {

using Json = nlohmann::json;
using namespace GameServer;

// The session is given this id, so a seat reply or a sender with id 7 counts as the local player
// and other ids as strangers.
constexpr int Me = 7;

class Rooms : public Testing::ConnectionJourney {
protected:
    // No login reply is played here. The id is written straight into the session, before a test
    // joins or sits, because seats and senders are matched against it.
    Rooms() {
        Connect();
        Session().ID = Me;
        EventsManager::Instance().Subscribe<bool>("RoomBonusStart", [this](bool) { ++bonusStarts; });
    }

    // The room arrives with two users already in it, Me and 9, so one more entry brings the count
    // to three.
    void Join(const Json& vars = Json::object(), const std::string& name = "Treasure", int id = 3) {
        PushRaw({{"t", "roomJoin"},
                 {"room",
                  {{"id", id},
                   {"name", name},
                   {"groupId", "slots"},
                   {"vars", vars},
                   {"users",
                    {{{"id", Me}, {"name", "me"}, {"playerId", 1}},
                     {{"id", 9}, {"name", "ana"}, {"playerId", 3}}}}}}});
        journey->Step();
    }
    // Seats are counted from 1 in the message and from 0 in the model: seat 2 becomes index 1,
    // seat 3 becomes key 2 in PlayersInRoom.
    void Sit(int userId, int seat, const std::string& name = "player") {
        Records::UserSitResponse sit;
        // The user is optional in the record, so it must exist before its fields are written.
        sit.user.emplace();
        sit.user->name = name;
        sit.user->seatNum = seat;
        sit.user->userId = userId;
        Json message = Json::parse(WriteMessage("us", sit));
        message["t"] = "ext";
        PushRaw(message);
        journey->Step();
    }
    // Every key in vars is also listed as changed, so the names and the values agree.
    void Variables(const Json& vars, int room = 3) {
        std::vector<std::string> names;
        for (const auto& [name, value] : vars.items()) names.push_back(name);
        PushRaw({{"t", "roomVars"}, {"room", room}, {"vars", vars}, {"changed", names}});
        journey->Step();
    }

    int bonusStarts = 0;
};

TEST_F(Rooms, AJoinMakesTheLibrarysRoomActiveAndSeatsFillTheModel) {
    Record<Response::JoinRoomResponse>();
    Join({{"JackPot", 125000}});
    ASSERT_TRUE(Room().ActiveRoom());
    EXPECT_EQ(Room().ActiveRoom()->GetVariable("JackPot")->GetInt(), 125000);
    EXPECT_EQ(published.size(), 1u);

    Sit(Me, 2);
    EXPECT_EQ(Room().UserSeatIndex(), 1);
    EXPECT_TRUE(Room().PlayersInRoom.empty()) << "the local player sits apart";
    // Users 9 and 10 both claim seat 3, which is key 2. One entry per seat is kept, so the size
    // stays 1, and when 10 leaves, 9 does not come back.
    Sit(9, 3, "ana");
    Sit(10, 3, "bo");
    ASSERT_EQ(Room().PlayersInRoom.size(), 1u);
    EXPECT_EQ(Room().PlayersInRoom.at(2).Name, "bo") << "a later seat reply replaces the earlier";

    PushRaw({{"t", "userExit"}, {"room", 3}, {"user", 10}});
    journey->Step();
    EXPECT_TRUE(Room().PlayersInRoom.empty());

    // Leaving clears the room, the player and the machine name at once, with no step in between,
    // and the message still names room 3.
    Connection().LeaveRoom();
    EXPECT_FALSE(Room().ActiveRoom());
    EXPECT_FALSE(Room().UserPlayerModel);
    EXPECT_EQ(Room().MachineServerName, "");
    EXPECT_EQ(Sent().back(), Json::parse(R"({"t":"leave","room":3})"));
}

TEST_F(Rooms, TheCommunityBonusProgressStartsTheBonusWhenTheCounterReachesTheTotal) {
    struct Case {
        const char* Progress;
        int Counter;
        int Starts;
    };
    // The cases share one room and their order matters. 29 of 30 starts nothing, while 30 and 31
    // each start the bonus once. The last three cannot be read as two numbers, so they leave the
    // counter at the 31 of the third case.
    for (const Case& each : {Case{"29,30", 29, 0}, Case{"30,30", 30, 1}, Case{"31,30", 31, 1},
                             Case{"12", 31, 0}, Case{"a,30", 31, 0}, Case{"4,", 31, 0}}) {
        SCOPED_TRACE(each.Progress);
        bonusStarts = 0;
        Variables({{"p", each.Progress}});
        // True in the first case only, as the fixture joins no room. The same progress is sent
        // again after the join, and this time it counts.
        if (!Room().ActiveRoom()) {
            EXPECT_EQ(Room().BonusCounter(), 0) << "no room: no progress";
            Join();
            Variables({{"p", each.Progress}});
        }
        EXPECT_EQ(Room().BonusCounter(), each.Counter);
        EXPECT_EQ(bonusStarts, each.Starts);
    }
    EXPECT_TRUE(Connection().IsConnected()) << "a malformed progress costs nothing more";
}

TEST_F(Rooms, OtherVariablesResetTheCounterOnlyInTheActiveRoom) {
    Join({{"p", "12,30"}});
    Sit(Me, 1);
    EXPECT_EQ(Room().BonusCounter(), 12) << "the seat reply reads the room's progress";

    std::vector<std::string> heard;
    EventsManager::Instance().Subscribe<Response::RoomVariableUpdateResponse>(
        [&](const Response::RoomVariableUpdateResponse& update) {
            heard.push_back(update.ResponseRoom->Name.value_or("") + ":" + update.Variables.at(0).Name);
        });
    // Room 4 becomes known without being joined, so its update can be published with a room name
    // while the active room stays 3.
    PushRaw({{"t", "roomAdd"}, {"room", {{"id", 4}, {"name", "Other"}}}});
    Variables({{"JackPot", 5}}, 4);
    EXPECT_EQ(Room().BonusCounter(), 12);
    // An update of the active room that lacks "p" sets the counter to 0 but keeps the total of 30.
    Variables({{"JackPot", 6}});
    EXPECT_EQ(Room().BonusCounter(), 0);
    EXPECT_EQ(Room().BonusTotal(), 30);
    EXPECT_EQ(bonusStarts, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"Other:JackPot", "Treasure:JackPot"}));
}

TEST_F(Rooms, MessagesAndUsersComeAndGoWithTheirRoom) {
    Join();
    std::vector<std::string> heard;
    EventsManager::Instance().Subscribe<Response::MessageResponse>(
        [&](const Response::MessageResponse& message) {
            heard.push_back(*message.Message +
                            (message.Sender->IsItMe ? " from me" : " from " + *message.Sender->Name));
        });
    EventsManager::Instance().Subscribe<Response::UserActionResponse>(
        [&](const Response::UserActionResponse& action) {
            // The user count is read inside the event. An entry is announced after the user is
            // added (3) and an exit after the user is removed (2).
            heard.push_back(std::string(action.Action == Response::UserActionResponse::PlayerAction::Enter
                                            ? "in "
                                            : "out ") +
                            *action.Player->Name + " of " + std::to_string(action.Room->Players.size()));
        });
    PushRaw({{"t", "userEnter"}, {"room", 3}, {"user", {{"id", 11}, {"name", "cy"}, {"playerId", 4}}}});
    PushRaw({{"t", "pubmsg"}, {"room", 3}, {"sender", {{"id", 9}, {"name", "ana"}}}, {"text", "Nudge_2"}});
    PushRaw({{"t", "pubmsg"}, {"room", 3}, {"sender", {{"id", Me}, {"name", "me"}}}, {"text", "smile"}});
    PushRaw({{"t", "userExit"}, {"room", 3}, {"user", 11}});
    // One step handles all four messages in the order they were pushed.
    journey->Step();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"in cy of 3", "Nudge_2 from ana", "smile from me", "out cy of 2"}));

    Connection().SendPublicMessage("Nudge_3");
    EXPECT_EQ(Sent().back(), Json::parse(R"({"t":"pubmsg","room":3,"text":"Nudge_3"})"));
    EXPECT_EQ(Connection().GetUserById(9)->Name, "ana");
    EXPECT_EQ(Connection().GetUserById(11), nullptr);
}

TEST_F(Rooms, ASeatReplyWithoutItsPlayerOrSeatListIsLogged) {
    Join();
    // Ana sits before recording begins, so her reply is not counted, and her seat is there to show
    // whether a faulty reply disturbs it.
    Sit(9, 3, "ana");
    Record<Models::TakeSeatResponseModel, Models::SeatStructureResponseModel>();
    Push("us", nullptr);
    Push("sstruct", nullptr);
    Push("us", {{"$class", Records::UserSitResponse::ClassName}});
    Push("sstruct", {{"$class", Records::SeatStructureResponse::ClassName}});
    journey->Step();
    // Four replies go in and three are published, so the dropped one does not hold back the others
    // in the same step.
    EXPECT_EQ(published.size(), 3u) << "a seat reply without its player is dropped";
    EXPECT_TRUE(Testing::Logged("A seat reply came without its player"));
    EXPECT_TRUE(Testing::Logged("a seat structure without its seat list"));
    EXPECT_FALSE(Room().UserPlayerModel);
    EXPECT_EQ(Room().PlayersInRoom.at(2).Name, "ana") << "no seat changes";
}

TEST_F(Rooms, ARoomJoinWithoutItsRoomIsLoggedAndSkipped) {
    Record<Response::JoinRoomResponse>();
    // The message has a type but no room, so there is nothing to make active and no join event is
    // published.
    PushRaw({{"t", "roomJoin"}});
    journey->Step();
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(Testing::Logged("A room join without its room"));
    EXPECT_TRUE(Connection().IsConnected());
}

}  // namespace
}  // namespace Quimbel

/*
 * Talks to the sandbox game server in its own wire messages and checks the replies, the wallet and
 * the connection's state. A test logs in through GuestLogin, then connects or takes a seat; Send
 * hands over a message, and Pump must run before its replies can be read from the client's
 * Received list. In these tests "ss" asks for a spin and "sr" answers it. Box reaches into the
 * server to read balances and to script spins or faults, and Advance moves its clock, so timed
 * behaviour needs Advance and then Pump.
 */
#include "core/helpers/level_helper.h"
#include "sandbox/core/world.h"
#include "tests/sandbox/sandbox_fixture.h"

namespace Quimbel::Testing {
namespace {

using GameServerTest = SandboxTest;

TEST_F(GameServerTest, AcceptsAConnectionBeforeLoginAndChecksThePassword) {
    const auto login = GuestLogin();
    auto client = Connect();
    EXPECT_TRUE(client->Opened);
    // Three refusals on one connection: a command before login gives "err", then a wrong password
    // and a wrong zone each give "loginError". None of them closes it, so the good login below can
    // reuse it.
    client->Send(Ext("ss", {{"0", 100}, {"1", 20}}));
    client->Send(LoginMessage(login, Sandbox::Md5Hex("not the signature")));
    auto wrongZone = LoginMessage(login);
    wrongZone["zone"] = "otherZone";
    client->Send(wrongZone);
    Pump();
    EXPECT_EQ(client->Kinds(), (std::vector<std::string>{"err", "loginError", "loginError"}));

    // Empties the list so that indexes 0 and 1 below mean the accepted login and its room bets.
    client->Received.clear();
    client->Send(LoginMessage(login));
    client->Send(LoginMessage(login));  // a second login on the same connection
    Pump();
    EXPECT_EQ(client->Kinds(), (std::vector<std::string>{"login", "rBets", "login", "rBets"}));
    const auto& record = client->Received[0]["params"];
    EXPECT_EQ(record["$class"], "com.vevuzudododu.extensions.model.responses.login.LoginResponse");
    EXPECT_EQ(record["name"], login.CustomerId);
    EXPECT_EQ(record["availableMoney"], *Box().Balance(login.CustomerId));
    EXPECT_EQ(client->Received[1]["params"]["roomBets"].size(), 8u);
    EXPECT_FALSE(client->Closed);
}

// The server's level is the client's curve over the same experience, from level 1 for a new player,
// and a spin brings a point of experience for each hundred coins bet.
TEST_F(GameServerTest, APlayerStartsAtLevelOneAndTheLevelsFollowTheClientsCurve) {
    // Neighbours such as 19, 20 and 21 would reveal a level that one side starts a point earlier
    // than the other.
    for (const std::int64_t xp : {0, 19, 20, 21, 99, 100, 7'700, 123'456, 2'000'000})
        EXPECT_EQ(Sandbox::LevelOf(xp), LevelHelper::expToLevel(xp)) << xp;
    for (const int level : {1, 2, 10, 50})
        EXPECT_EQ(Sandbox::LevelStart(level), static_cast<std::int64_t>(LevelHelper::levelToExp(level)))
            << level;
    const auto login = GuestLogin();
    auto player = Seated(login);
    const auto& record = player->Received[0]["params"];
    // Stops here if the first message is not the login reply, before its fields are read.
    ASSERT_EQ(record["$class"], "com.vevuzudododu.extensions.model.responses.login.LoginResponse");
    EXPECT_EQ(record["custlevel"], 1);
    EXPECT_EQ(LevelHelper::expToLevel(record["exp"].get<std::int64_t>()), 1);
    player->Send(Ext("ss", {{"0", 50'000}, {"1", 20}}));
    Pump();
    ASSERT_TRUE(player->Last("sr"));
    EXPECT_EQ(player->Last("sr")->at("params")["exp"], record["exp"].get<std::int64_t>() + 100);
}

TEST_F(GameServerTest, AnOlderSignatureStillLogsInAndALaterSessionKicksTheFirst) {
    // Both logins use the same device and so the same account. The second one issues a newer
    // signature before the first is used, which makes the first the older one.
    const auto first = GuestLogin();
    const auto second = GuestLogin();
    auto one = Connect();
    one->Send(LoginMessage(first));
    Pump();
    EXPECT_EQ(one->Kinds().front(), "login");
    auto two = Connect();
    two->Send(LoginMessage(second));
    Pump();
    EXPECT_EQ(two->Kinds().front(), "login");
    // A kicked client is told the reason before its connection ends, unlike one that is dropped.
    ASSERT_TRUE(one->Last("disconnect"));
    EXPECT_EQ((*one->Last("disconnect"))["reason"], "kick");
    EXPECT_TRUE(one->Closed);
}

TEST_F(GameServerTest, JoiningSendsTheRoomThenTheSeatThenTheSeatStructure) {
    auto client = Seated(GuestLogin(), "TreasureCove");
    auto kinds = client->Kinds();
    ASSERT_GE(kinds.size(), 5u);
    // Entries 0 and 1 are the login reply and the room bets, so the messages of the join start at
    // index 2.
    EXPECT_EQ(std::vector(kinds.begin() + 2, kinds.begin() + 5),
              (std::vector<std::string>{"roomJoin", "us", "sstruct"}));
    const auto& room = client->Received[2]["room"];
    EXPECT_EQ(room["name"], "TreasureCove");
    // The first number counts spins: it is 0 on joining, and a single spin in the spin test turns
    // it into "1,40".
    EXPECT_EQ(room["vars"]["p"], "0,40");
    EXPECT_EQ(client->Received[3]["params"]["user"]["seatNum"], 1);
    EXPECT_EQ(client->Received[4]["params"]["userSeats"].size(), 3u);  // the player and two computer players

    // A second device gives a second account. The same device would log in to the first account
    // again and kick its session.
    auto other = Seated(GuestLogin("device-2"), "GhostManor");  // a machine without a room bonus
    EXPECT_FALSE(other->Last("roomJoin")->at("room")["vars"].contains("p"));
    other->Send(Ext("qaj", {{"0", "NoSuchRoom"}, {"1", 100}}));
    Pump();
    EXPECT_EQ(other->Kinds().back(), "roomJoinError");
}

TEST_F(GameServerTest, ASpinDebitsTheBetAndPaysTheOutcomeToEveryoneInTheRoom) {
    const auto login = GuestLogin();
    auto player = Seated(login);
    auto neighbour = Seated(GuestLogin("device-2"));
    const auto before = *Box().Balance(login.CustomerId);
    player->Received.clear();
    Box().ScriptSpin({.Win = 5000});
    // The stake is the product of the two values, 100 * 20 = 2,000. With the scripted win of 5,000
    // the balance ends 3,000 higher.
    player->Send(Ext("ss", {{"0", 100}, {"1", 20}}));
    Pump();
    const auto* reply = player->Last("sr");
    ASSERT_TRUE(reply);
    const auto& spin = (*reply)["params"];
    EXPECT_EQ(spin["spinResult"]["totalWon"], 5000);
    EXPECT_EQ(spin["avlMoney"], before - 2000 + 5000);
    EXPECT_EQ(spin["spinResult"]["symbolsList"].size(), 15u);
    EXPECT_EQ(spin["spinResult"]["lines"][0]["wonAmount"], 5000);
    EXPECT_EQ(*Box().Balance(login.CustomerId), before + 3000);
    EXPECT_EQ(player->Last("roomVars")->at("vars")["p"], "1,40");
    EXPECT_FALSE(player->Last("smu"));  // the client adds the win itself
    ASSERT_TRUE(neighbour->Last("sr"));
    // The neighbour receives the spin under the spinner's user id, which tells whose spin it was.
    EXPECT_EQ((*neighbour->Last("sr"))["params"]["userId"], spin["userId"]);

    Box().ScriptSpin({.Win = 0, .FreeSpinWins = {1000, 0, 2500}});
    player->Send(Ext("ss", {{"0", 100}, {"1", 20}}));
    Pump();
    EXPECT_EQ(player->Last("sr")->at("params")["freeSpinResults"].size(), 3u);
    // The second spin costs another 2,000 and its free spins pay 1,000 + 0 + 2,500 = 3,500, so
    // free spins take no stake of their own.
    EXPECT_EQ(*Box().Balance(login.CustomerId), before + 3000 - 2000 + 3500);

    player->Send(Ext("ss", {{"0", 100'000'000}, {"1", 100}}));
    player->Send({{"t", "leave"}, {"room", 1}});
    Pump();
    const auto kinds = player->Kinds();
    // The huge stake of 100,000,000 * 100 is answered with "err" instead of a spin, and leaving
    // the room then brings the "smu" that the winning spin did not send.
    EXPECT_EQ(std::vector(kinds.end() - 2, kinds.end()), (std::vector<std::string>{"err", "smu"}));
}

TEST_F(GameServerTest, ComputerPlayersSpinAtTheirMachinesPace) {
    const auto botSpins = [this](const std::string& room) {
        auto client = Seated(GuestLogin(), room);  // the player only watches: every spin is a bot's
        client->Received.clear();
        // 60 steps of half a second make 30 s, with a pump after each one so that the client
        // receives the spins as they happen.
        for (int step = 0; step < 60; ++step) {
            Advance(0.5);
            Pump();
        }
        return std::ranges::count_if(client->Received,
                                     [&](const json& m) { return m["t"] == "ext" && m["cmd"] == "sr"; });
    };
    // Two computer players over 30 s: each one's first spin comes within 6 s, then one every 6-14 s.
    const auto usual = botSpins("TreasureCove");
    // The bounds are wide because the pace is random. Even at the slowest, with spins at 6 s and
    // 20 s, one computer player manages two in the time.
    EXPECT_GE(usual, 2);
    EXPECT_LE(usual, 10);

    EditMachines([](json& machines) {
        for (auto& machine : machines["machines"]) {
            if (machine["server_name"] == "GhostManor") machine["botSpinSeconds"] = {1, 1};
        }
    });
    // A spin a second once the first has come (free spins hold a player back a while).
    EXPECT_GE(botSpins("GhostManor"), 2 * 15);

    // The refused paces are a lower end of 0, a lower end above the upper one, and a value that is
    // not a pair.
    for (const json& pace : {json{0, 1}, json{3, 2}, json{2}}) {
        EXPECT_THROW(EditMachines([&](json& machines) { machines["machines"][0]["botSpinSeconds"] = pace; }),
                     std::runtime_error)
            << pace.dump();
    }
}

TEST_F(GameServerTest, TheWalletIsKeptAcrossARestart) {
    const auto login = GuestLogin();
    {
        // The inner block lets go of this client before the server restarts.
        auto player = Seated(login);
        // With no win the spin costs 500 * 20 = 10,000, so a restart that fell back to the
        // starting balance would be noticed.
        Box().ScriptSpin({.Win = 0});
        player->Send(Ext("ss", {{"0", 500}, {"1", 20}}));
        Pump();
    }
    const auto balance = *Box().Balance(login.CustomerId);
    Restart();
    EXPECT_EQ(Box().Balance(login.CustomerId), balance);
    // The same device must lead to the same customer, so the account has to survive the restart
    // along with its money.
    const auto again = GuestLogin();
    EXPECT_EQ(again.CustomerId, login.CustomerId);
    auto player = Connect();
    player->Send(LoginMessage(again));
    Pump();
    EXPECT_EQ(player->Last("login")->at("params")["availableMoney"], balance);
}

TEST_F(GameServerTest, ScriptedFaultsDelayDropOrSpoilTheNextReply) {
    auto player = Seated(GuestLogin());
    player->Received.clear();
    // The fault is named after the reply, not the request. The spin is asked for at once, but its
    // answer appears only when the clock has moved two seconds.
    Box().ScriptGameServerFault("sr", {.What = Sandbox::Fault::Kind::Late, .Seconds = 2});
    player->Send(Ext("ss", {{"0", 100}, {"1", 20}}));
    Pump();
    EXPECT_FALSE(player->Last("sr"));
    Advance(2);
    Pump();
    EXPECT_TRUE(player->Last("sr"));

    // Last would still find the earlier "sr" if the list were not emptied.
    player->Received.clear();
    Box().ScriptGameServerFault("sr", {.What = Sandbox::Fault::Kind::Drop});
    player->Send(Ext("ss", {{"0", 100}, {"1", 20}}));
    Pump();
    EXPECT_FALSE(player->Last("sr"));

    Box().ScriptGameServerFault("_udata", {.What = Sandbox::Fault::Kind::Malformed});
    std::vector<std::string> texts;
    player->Transport->Close();
    // A spoiled reply is not JSON, so a bare transport collects the texts as they arrive instead
    // of reading them as messages.
    auto raw = Box().MakeTransport();
    raw->Open(
        {.Host = Box().AnsweredHosts().GameServer.front()},
        {.Opened = [](bool, std::string) {}, .Received = [&](std::string text) { texts.push_back(text); }});
    raw->Send(LoginMessage(GuestLogin()).dump());
    raw->Send(Ext("udata", {{"0", 0}}).dump());
    Pump();
    // The login reply and the room bets come first and are intact, so the spoiled reply is the
    // third text.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_FALSE(json::accept(texts[2]));
}

TEST_F(GameServerTest, DropsFramesThatAreTooDeepOrNotJson) {
    auto player = Connect();
    std::string deep(40, '[');
    player->Transport->Send("{\"t\":\"ext\",\"cmd\":\"udata\",\"params\":{\"x\":" + deep + "}}");
    player->Transport->Send("not json");
    Pump();
    // This client never logged in, and a readable command would have brought an "err". The empty
    // list shows that both frames were dropped before any command was handled, with the connection
    // left open.
    EXPECT_TRUE(player->Received.empty());
    EXPECT_FALSE(player->Closed);
}

TEST_F(GameServerTest, HourlyBonusGiftsThenAScratchCardEveryFifthTime) {
    const auto login = GuestLogin();
    auto player = Connect();
    player->Send(LoginMessage(login));
    Pump();
    EXPECT_EQ(player->Last("login")->at("params")["hcount"], 1);
    std::vector<std::string> replies;
    for (int i = 0; i < 5; ++i) {
        player->Send(Ext("qswr2", {{"0", 0}, {"1", 0}}));
        Pump();
        // The reply's kind is noted before the early repeat below, so that repeat does not appear
        // in the list. It does not count towards the fifth claim either.
        replies.push_back(player->Kinds().back());
        if (i == 0) {
            player->Send(Ext("qswr2", {{"0", 0}, {"1", 0}}));  // too early: a timer refresh
            Pump();
            EXPECT_EQ(player->Last("rshb")->at("params")["error"], "hh update response");
        }
        // 900 s is enough for the next claim to be accepted.
        Advance(900);
    }
    EXPECT_EQ(replies, (std::vector<std::string>{"rshb", "rshb", "rshb", "rshb", "scr"}));
    // After the card the count is back at 1, the value a new player logs in with.
    EXPECT_EQ(player->Last("scr")->at("params")["hcount"], 1);
}

TEST_F(GameServerTest, KicksAndDropsEndTheConnection) {
    const auto login = GuestLogin();
    auto player = Connect();
    player->Send(LoginMessage(login));
    Pump();
    Box().Drop(login.CustomerId);
    Pump();
    EXPECT_TRUE(player->Closed);
    // The connection ends without a word, whereas a kick sends "disconnect" first.
    EXPECT_FALSE(player->Last("disconnect"));
}

// Whether the reels or an amount are scripted, the jackpot is paid once: by its reply, not in the outcome.
TEST_F(GameServerTest, TheStickyMachinesJackpotIsMarkedInTheOutcomeAndPaidByItsReplyOnce) {
    const auto login = GuestLogin();
    auto player = Seated(login, "DragonPeak");
    // The first script sets the reels and leaves the amounts to the server, while the second sets
    // an amount and leaves the reels. Both must end in the same bookkeeping.
    for (const Sandbox::SpinOutcome& script :
         {Sandbox::SpinOutcome{.Jackpot = true, .Stops = {0, 0, 0, 0, 0}},
          Sandbox::SpinOutcome{.Win = 3000, .Jackpot = true}}) {
        // Read again on each pass, since the pass before has changed the wallet.
        const auto before = *Box().Balance(login.CustomerId);
        player->Received.clear();
        Box().ScriptSpin(script);
        player->Send(Ext("ss", {{"0", 100}, {"1", 20}}));
        Pump();
        const auto* reply = player->Last("sr");
        ASSERT_TRUE(reply);
        const auto& spin = (*reply)["params"];
        EXPECT_TRUE(spin["spinResult"]["isJackpot"]);
        const auto* jackpot = player->Last("jp");
        ASSERT_TRUE(jackpot);
        const std::int64_t prize = (*jackpot)["params"]["wonAmount"];
        EXPECT_GT(prize, 0);
        // Adds up what the outcome itself pays: the spin, the bonus and the free spins. The prize
        // is added separately below, so a jackpot also included in these totals would be counted
        // twice and the balance would not match.
        std::int64_t won = spin["spinResult"]["totalWon"].get<std::int64_t>() +
                           spin["spinResult"]["totalBonusLvl"].get<std::int64_t>();
        for (const auto& free : spin["freeSpinResults"]) won += free["totalWon"].get<std::int64_t>();
        EXPECT_EQ(*Box().Balance(login.CustomerId), before - 2000 + won + prize) << "the jackpot paid once";
    }
}

}  // namespace
}  // namespace Quimbel::Testing

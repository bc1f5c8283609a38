/*
 * Reads sample messages and gateway replies whole, then 500 randomly damaged copies of each, then
 * the whole text again. A seed pairs a text with its reader: Dispatch parses a message and
 * converts it to its record, LiveClient pushes it through a connected game client, and
 * ReadGatewayReply reads a reply into a given record type. Each reader answers only whether the
 * text got through, so the test can count. The seeds share one Random and one LiveClient, so the
 * sequence of changes and the client's state carry over from seed to seed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/time/clock.h"
#include "platform/net/gameserver/game_client.h"
#include "records/api/promotions_records.h"
#include "records/api/reply_reader.h"
#include "records/api/reward_records.h"
#include "records/api/store_records.h"
#include "records/api/vip_records.h"
#include "records/game/commands.h"
#include "records/game/server_message.h"
#include "tests/support/memory_carrier.h"

namespace Quimbel {
namespace {

// The line breaks and indents are part of these raw strings. They may stand only between JSON
// tokens, since a raw line break inside a quoted text is not valid JSON. Here freeSpinResults
// holds two different classes in one list, so an element's own $class has to tell them apart.
constexpr std::string_view SpinMessage = R"({"cmd":"sr","params":{
    "$class":"com.vevuzudododu.extensions.model.responses.spin.SpinResultResponse","seatNum":2,"userId":7,
    "avlMoney":120000,"spinResult":{"$class":"com.vevuzudododu.extensions.model.vo.SpinResultVO","totalWon":250,
    "symbolsList":["A","B","C","D"],"lines":[{"$class":"com.vevuzudododu.extensions.model.vo.SpinLineResultVO",
    "lineNumber":1,"wonAmount":250,"symbolIndexes":"0;1;2"}],"spinEffects":[{"$class":
    "com.vevuzudododu.lumora.slots.model.vo.SpinEffectVO","reelIndexes":[1,3],"type":0}]},"freeSpinResults":[
    {"$class":"com.vevuzudododu.extensions.model.vo.ContestSpinResultVO","rank":2},{"$class":
    "com.vevuzudododu.lumora.slots.model.slotmachines.JewelsOfRazuverir.bonusGame.JewelsOfRazuverirSpinResultVO",
    "jewelType":"red_gem"}]}})";

constexpr std::string_view SeatsMessage = R"({"cmd":"sstruct","params":{
    "$class":"com.vevuzudododu.extensions.model.responses.seat.SeatStructureResponse","userSeats":[{"$class":
    "com.vevuzudododu.extensions.model.vo.UserSeatVO","seatNum":1,"user":{"$class":
    "com.vevuzudododu.extensions.model.vo.UserVO","userId":3,"name":"c-3","moneyOnSeat":500}}]}})";

// The second list mixes objects that carry no $class with a null, and gives a number as text.
constexpr std::string_view TournamentMessage = R"({"cmd":"vtstste","params":{
    "$class":"com.vevuzudododu.extensions.model.responses.tournament.TournamentStateResponse","endTime":-1,
    "players":[{"$class":"com.vevuzudododu.extensions.model.responses.tournament.TournamentStateResponse$TournamentPlayerVO",
    "un":"c-1","s":5}],"p":[{"r":1,"win":"1250.5","isMe":true},null,{"r":3,"fn":"Ann"}]}})";

// The keys of achLocks and betToCrowns are data, room names and amounts, rather than fixed field
// names.
constexpr std::string_view BetsMessage = R"({"cmd":"rBets","params":{
    "$class":"com.vevuzudododu.extensions.model.responses.room.RoomBetsResponse","achLocks":{"reef":2},
    "roomBets":[{"$class":"com.vevuzudododu.extensions.model.vo.RoomBetsVO","name":"reef",
    "betToCrowns":{"100":0,"500":1,"2500":2}}]}})";

constexpr std::string_view HourlyMessage = R"({"cmd":"rshb","params":{
    "$class":"com.vevuzudododu.extensions.model.responses.HourlyBonusResponse","next":3600,"incMoney":5000,
    "cardData":{"$class":"com.vevuzudododu.extensions.model.vo.CardInfoVO","cwins":[1,2],"tWin":40},
    "error":"hh update response"}})";

// The friends list has no fixed shape: an object with a nested list and a null, a text and a
// fraction.
constexpr std::string_view StageMessage = R"({"cmd":"supro","params":{
    "$class":"com.vevuzudododu.extensions.model.responses.user.UserProfileResponse","exp":12345,
    "friends":[{"a":[1,2,{"b":null}]},"x",3.25]}})";

constexpr std::string_view RoomJoinMessage = R"({"t":"roomJoin","room":{"id":3,"name":"Treasure",
    "groupId":"slots","vars":{"p":"3,30","JackPot":125000,"o":{"a":[1,2]}},"users":[{"id":7,"name":"me",
    "playerId":1,"vars":{"isChatBanned":false}},{"id":9,"name":"ana","playerId":2,"vars":{}}]}})";

// Values come in the several forms the reader takes: priceNew once as the number 4.99 and once as
// the text "4.50", badge as a name here but as a number in StoreReply.
constexpr std::string_view PromotionsReply = R"({"gate_token":"t","provider_popup":true,
    "machines":[{"name":"reef","label":"on_fire","isActive":1,"view_for_users_group":2}],
    "campaign":[{"id":"7","popup_type":2,"trigger":{"name":"closeStore"},"packages":[{"priceNew":4.99,
    "coinsNew":"150000","badge":"BestValue"}],"deepLinks":[{"type":"external_link"}]}],
    "dailyWheel":{"wheelInfo":{"coinSlots":[1,2,3],"gemsMultipliers":[1.5,2]},"timeLeft":86400},
    "smartBonusLink":{"configuration":{"start_date":"2024-05-01T08:00:00Z"},"reward":{"priceNew":"4.50"}},
    "goldenWheel":{"actionParams":{"any":[1,"two"]},"slots":[{"slot":1,"coins":5000}]}})";

constexpr std::string_view StoreReply = R"({"packages":[{"priceNew":"0.99","badge":2,"coinType":1}],
    "bonus":{"win":{"multiplier":"3","total":900},"multipliers":[1,2,3],"cooldown":0},"level":3,"_token":"t",
    "closeStoreOffers":[{"id":"z","timer":30}]})";

constexpr std::string_view SmartLinkReply = R"({"claimed":false,"bonus":{"currencyAmount":1250.50,
    "loyaltyMultiplier":2,"currencyType":"Coins"},"balance":{"old":1,"current":2},"message":"","_token":"t"})";

constexpr std::string_view ClubReply = R"({"success":true,"diamondsBonus":{"hits":[{"type":0,"value":5},
    {"type":1,"value":2}],"timeLeft":0.5},"banners":{"left":{"interval":50,"deepLinks":[{"target":"x"}]}}})";

// Changes the text a little, as a broken peer or line would.
std::string Mutate(std::string text, Random& chance) {
    // Besides stray punctuation, the pieces aim at the reader's limits: a number too large for a
    // double, bytes that are broken UTF-8, half a surrogate pair, one more than the largest signed
    // 64-bit integer, and ten levels of nesting at once.
    static constexpr std::string_view Pieces[] = {
        "{",         "}",    "[",    "]",       "\"",
        ",",         ":",    "\\",   "null",    "-",
        "1e999",     "\xff", "\xc3", "\\ud800", "9223372036854775808",
        "[[[[[[[[[["};
    const int changes = chance.Range(1, 4);
    // An erase or a cut at 0 can leave nothing, and an empty text has no position to draw, so the
    // loop stops early. The code counts on Range leaving its upper end out, because `at` is used
    // as an index.
    for (int i = 0; i < changes && !text.empty(); ++i) {
        const int at = chance.Range(0, static_cast<int>(text.size()));
        switch (chance.Range(0, 5)) {
            case 0: text[at] = static_cast<char>(chance.Range(0, 256)); break;
            case 1: text.erase(at, chance.Range(1, 16)); break;
            case 2: text.insert(at, Pieces[chance.Range(0, std::size(Pieces))]); break;
            case 3:
                // substr makes a copy first, so the text can be inserted into itself. The copy may
                // be shorter than drawn when it starts near the end.
                text.insert(at,
                            text.substr(chance.Range(0, static_cast<int>(text.size())), chance.Range(1, 64)));
                break;
            default: text.resize(at); break;
        }
    }
    return text;
}

// Whether the message went all the way to a model.
bool Dispatch(const std::string& bytes) {
    std::string error;
    const auto message = GameServer::ServerMessage::Parse(bytes, error);
    if (!message || !message->Command()) return false;
    // Stays false when no visitor is called, so a command without a record counts as unread.
    bool converted = false;
    GameServer::VisitCommand(*message->Command(), [&](auto entry) {
        using Record = typename decltype(entry)::Record;
        converted = GameServer::ConvertReply<Record>(*message->Command(), message->Params()).has_value();
    });
    return converted;
}

template <class T>
bool ReadGatewayReply(const std::string& text) {
    std::optional<T> record;
    std::string error;
    // Both are needed: a reply reported as read but leaving no record counts as unread.
    return Api::ReadReply(text, record, error) && record;
}

// The game client as it runs, on a carrier in memory: each message goes through the live envelope
// reader and the room bookkeeping, and an extension reply's parameters on to their model as the
// connection reads them.
class LiveClient {
public:
    LiveClient() {
        constexpr const char* host = "play.lumora.invalid";
        // The host is served before the client connects to it, and the listeners are in place
        // before any event is processed. The last ProcessEvents runs after Accept, so Read starts
        // from an accepted connection. The listeners capture `this`, so the object must stay where
        // it was built.
        _carrier.Serve(_network, host);
        _client = std::make_unique<Net::GameClient>(_network);
        using Type = Net::GameEventType;
        _client->AddEventListener(Type::ExtensionResponse, [this](const Net::GameEvent& event) {
            _read = event.Command && Convert(*event.Command, event.Params);
        });
        _client->AddEventListener(Type::RoomJoin, [this](const Net::GameEvent& event) {
            // It is not enough that the event names a room: looking up its Id in the client must
            // give that same room.
            _read = event.Room && _client->GetRoomById(event.Room->Id) == event.Room;
        });
        // A warning leaves _read as it was, so a message that brings only a warning counts as
        // unread.
        _client->AddEventListener(Type::WarningMessage, [](const Net::GameEvent&) {});
        _client->Connect({.Host = host, .Port = 9933, .Zone = "slotZ"});
        _carrier.Accept();
        _client->ProcessEvents();
    }

    // Whether the message went all the way to a model or a room.
    bool Read(const std::string& bytes) {
        _read = false;
        _carrier.Push(bytes);
        _client->ProcessEvents();
        // A message that costs the connection counts as unread even if a listener took it.
        return _read && _client->IsConnected();
    }

private:
    static bool Convert(const std::string& command, const std::shared_ptr<const JsonText::Tree>& params) {
        std::optional<Json::Value> root;
        // Null parameters leave root empty, and ConvertReply decides what an absent value means
        // for the record.
        if (params) root = Json::Value(*params);
        bool converted = false;
        GameServer::VisitCommand(command, [&](auto entry) {
            using Record = typename decltype(entry)::Record;
            converted = GameServer::ConvertReply<Record>(command, root).has_value();
        });
        return converted;
    }

    // Members are destroyed in reverse order, so the client goes before the carrier and the
    // network it was built on.
    Net::GameNetwork _network;
    Testing::MemoryCarrier _carrier;
    std::unique_ptr<Net::GameClient> _client;
    bool _read = false;
};

// A record-level message as the client receives it on the wire.
std::string OnTheWire(std::string_view message) {
    // Swaps the opening brace for one with a first member: {"cmd":"sr",...} becomes
    // {"t":"ext","cmd":"sr",...}. The message must start with its brace and have at least one
    // member, or the comma would be left dangling.
    return R"({"t":"ext",)" + std::string(message.substr(1));
}

TEST(MutatedInput, NeverCrashesAndCostsOnlyItsOwnMessage) {
    // The constant seed is there to repeat the same changes on every run. Adding a seed text or
    // changing Rounds shifts the draws for the texts that follow.
    Random chance(20240501);
    LiveClient live;
    const auto client = [&](const std::string& bytes) { return live.Read(bytes); };
    struct Seed {
        std::string Text;
        std::function<bool(const std::string&)> Read;
    };
    const Seed seeds[] = {
        {std::string(SpinMessage), Dispatch},
        {std::string(SeatsMessage), Dispatch},
        {std::string(TournamentMessage), Dispatch},
        {std::string(BetsMessage), Dispatch},
        {std::string(HourlyMessage), Dispatch},
        {std::string(StageMessage), Dispatch},
        {OnTheWire(SpinMessage), client},
        {OnTheWire(SeatsMessage), client},
        {OnTheWire(TournamentMessage), client},
        {OnTheWire(HourlyMessage), client},
        {OnTheWire(StageMessage), client},
        {std::string(RoomJoinMessage), client},
        {std::string(PromotionsReply), ReadGatewayReply<Api::PromotionsResponse>},
        {std::string(StoreReply), ReadGatewayReply<Api::StoreResposne>},
        {std::string(SmartLinkReply), ReadGatewayReply<Api::CollectSmartLinkResponse>},
        {std::string(ClubReply), ReadGatewayReply<Api::GemClubVo>},
    };
    for (const Seed& seed : seeds) {
        const std::string head = seed.Text.substr(0, 40);
        // An unchanged text that does not read would make the counts below meaningless, so the
        // whole test stops here.
        ASSERT_TRUE(seed.Read(seed.Text)) << head;
        int read = 0;
        constexpr int Rounds = 500;
        // Each successful read adds one. The checks below want a count from 1 to 499, which shows
        // that the changes neither spoil every text nor leave every text readable.
        for (int round = 0; round < Rounds; ++round) read += seed.Read(Mutate(seed.Text, chance));
        // Some changes leave a readable message and most do not; neither may take the process down.
        EXPECT_GT(read, 0) << head;
        EXPECT_LT(read, Rounds) << head;
        // The pump reads on after a bad message.
        EXPECT_TRUE(seed.Read(seed.Text)) << head;
    }
}

}  // namespace
}  // namespace Quimbel

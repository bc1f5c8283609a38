/*
 * Seats one player beside the computer players, runs ten minutes of sandbox time and checks what
 * was said in the room.
 */
#include "tests/sandbox/sandbox_fixture.h"

namespace Quimbel::Testing {
namespace {

using ComputerChat = SandboxTest;

// The computer players talk like people: emoji keys of the shared set, and nudges from their own seat.
TEST_F(ComputerChat, ComputerPlayersSendEmojiKeysAndNudgesFromTheirOwnSeat) {
    auto player = Seated(GuestLogin(), "TreasureCove");
    std::set<int> botSeats;
    for (const auto& seat : player->Last("sstruct")->at("params")["userSeats"]) {
        const int number = seat["seatNum"].get<int>();
        // The player holds seat 1, so the other listed seats belong to computer players.
        if (number != 1) botSeats.insert(number);
    }
    ASSERT_FALSE(botSeats.empty());
    for (int i = 0; i < 600; ++i) {
        Advance(1);
        Pump();
    }
    int emojis = 0, nudges = 0;
    for (const auto& message : player->Received) {
        // The default value lets a message without a "t" field be skipped instead of throwing.
        if (message.value("t", "") != "pubmsg") continue;
        const std::string text = message["text"];
        const int sender = message["sender"]["playerId"];
        if (text.rfind("Nudge_", 0) == 0) {
            ++nudges;
            EXPECT_TRUE(botSeats.contains(std::stoi(text.substr(6)))) << text;
            EXPECT_EQ(std::stoi(text.substr(6)), sender) << "a nudge names the sender's own seat";
        } else {
            ++emojis;
            // Text that does not start with a number makes stoi throw, which fails the test as
            // well.
            const int key = std::stoi(text);
            EXPECT_GE(key, 0);
            EXPECT_LT(key, 16);
        }
    }
    // Without these minimums a silent room would pass.
    EXPECT_GT(emojis, 5);
    EXPECT_GT(nudges, 0);
}

}  // namespace
}  // namespace Quimbel::Testing

/*
 * Checks how a spin is paid, first on a tiny machine built by hand and then on machine files from
 * the content folder. Small() builds the tiny machine and each test gets its own copy, so a test
 * may reshape it, as the grid test does with Rows. The last test runs the whole chain on real
 * data: ReadPayMachine loads a file, RandomStops draws the stops, GridAt turns them into symbols
 * and Evaluate pays them.
 */
#include "sandbox/game/paytable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/desktop/content_folder.h"

namespace Quimbel::Testing {
namespace {

using Sandbox::PayMachine;

// Three reels, one row: small enough to read every line by eye.
PayMachine Small() {
    PayMachine m;
    m.Reels = 3;
    m.Rows = 1;
    // The pay list is read by streak: entry n-1 is what n in a row pay per unit bet. Two cherries
    // pay 2 and three pay 10, while two bells pay nothing.
    m.Symbols = {{"cherry", "", {0, 2, 10}},
                 {"bell", "", {0, 0, 20}},
                 {"wild", "wild", {0, 0, 50}},
                 {"star", "scatter", {}},
                 {"bag", "bonus", {}}};
    m.Strips = {{"cherry", "bell", "wild", "star", "bag"},
                {"cherry", "bell", "wild", "star", "bag"},
                {"cherry", "bell", "wild", "star", "bag"}};
    m.Lines = {{0, 0, 0}};
    m.FreeSpinsTrigger = 2;
    m.BonusTrigger = 2;
    return m;
}

TEST(PaytableTest, LinesPayFromTheLeftWithWildsStandingIn) {
    const PayMachine m = Small();
    struct Case {
        std::vector<std::string> Grid;
        int Won;
        int Streak;
    };
    // A wild takes the value of the symbol it joins, even when it comes first: wild, wild, cherry
    // pays as three cherries, 10 * 7. The streak has to start on the first reel, so bell, cherry,
    // cherry pays 0.
    const Case cases[] = {
        {{"cherry", "cherry", "cherry"}, 10 * 7, 3}, {{"cherry", "wild", "cherry"}, 10 * 7, 3},
        {{"wild", "bell", "bell"}, 20 * 7, 3},       {{"cherry", "cherry", "bell"}, 2 * 7, 2},
        {{"wild", "wild", "wild"}, 50 * 7, 3},       {{"bell", "cherry", "cherry"}, 0, 0},
        {{"wild", "wild", "cherry"}, 10 * 7, 3},     {{"star", "cherry", "cherry"}, 0, 0},
    };
    for (const Case& c : cases) {
        const auto paid = Sandbox::Evaluate(m, c.Grid, 7, 7, false);
        EXPECT_EQ(paid.Won, c.Won) << c.Grid[0] << " " << c.Grid[1] << " " << c.Grid[2];
        if (c.Won > 0) {
            ASSERT_EQ(paid.Lines.size(), 1u);
            EXPECT_EQ(paid.Lines[0]["streak"], c.Streak);
            EXPECT_EQ(paid.Lines[0]["wonAmount"], c.Won);
        }
    }
}

TEST(PaytableTest, ScattersStartFreeSpinsAndBonusSymbolsTheBonusButNotInAFreeSpin) {
    const PayMachine m = Small();
    // The two stars are not neighbours and still trigger, so scatters are counted anywhere on the
    // grid.
    const auto trigger = Sandbox::Evaluate(m, {"star", "cherry", "star"}, 5, 5, false);
    EXPECT_EQ(trigger.FreeSpins, m.FreeSpins);
    EXPECT_EQ(trigger.Lines.back()["lineType"], 1);
    EXPECT_EQ(trigger.Lines.back()["symbolIndexes"], "0;2");
    // Line bet 5 and total bet 15 differ here to show that the prize is a multiple of the total.
    const auto bonus = Sandbox::Evaluate(m, {"bag", "bag", "cherry"}, 5, 15, false);
    EXPECT_EQ(bonus.BonusPrize, m.BonusPrizeTimes * 15);
    EXPECT_EQ(bonus.Lines.back()["lineType"], 3);
    // Two stars meet the trigger of 2, so only the last argument, true, keeps the free spins at 0.
    const auto free = Sandbox::Evaluate(m, {"star", "bag", "star"}, 5, 5, true);
    EXPECT_EQ(free.FreeSpins, 0);
    EXPECT_EQ(free.BonusPrize, 0);
    // One scatter short of the trigger after the first reel: the rest anticipate.
    const auto waiting = Sandbox::Evaluate(m, {"star", "cherry", "bell"}, 5, 5, false);
    EXPECT_EQ(waiting.StartAnticipation, 1);
    EXPECT_EQ(waiting.EndAnticipation, 2);
}

TEST(PaytableTest, TheGridIsWhatTheStripsShowAtTheStops) {
    PayMachine m = Small();
    m.Rows = 2;
    // The grid lists one reel after another, top to bottom, and a strip wraps at its end: reel 1
    // at stop 4 shows bag, then cherry from position 0.
    EXPECT_EQ(Sandbox::GridAt(m, {0, 4, 2}),
              (std::vector<std::string>{"cherry", "bell", "bag", "cherry", "wild", "star"}));
}

// A player meets free spins, a big win and the bonus within a few dozen spins on every machine.
TEST(PaytableTest, TheMachinesAreGenerous) {
    for (const char* name : {"treasure_cove", "dragon_peak", "lucky_fruits", "ghost_manor", "frozen_fortune",
                             "moon_rocket", "jungle_jewels", "royal_riches"}) {
        const auto m = Sandbox::ReadPayMachine(ContentFolder() / "machines" / name / "machine.json");
        ASSERT_TRUE(m) << name;
        // Reseeded for each machine, so one machine's result does not depend on those before it.
        std::mt19937_64 random(5);
        const std::int64_t bet = 100, total = bet * static_cast<std::int64_t>(m->Lines.size());
        const bool hasBonus =
            std::ranges::any_of(m->Symbols, [](const auto& s) { return s.Role == "bonus"; });
        // 0 means not met yet. A machine without a bonus starts at -1, which ends the wait for
        // one, passes the check against 0 and never becomes the maximum.
        int firstFree = 0, firstBig = 0, firstBonus = hasBonus ? 0 : -1;
        // The loop runs past the limit of 80 so that a feature that comes late is reported with
        // its spin number.
        for (int spin = 1; spin <= 200 && !(firstFree && firstBig && firstBonus); ++spin) {
            const auto paid = Sandbox::Evaluate(*m, Sandbox::GridAt(*m, Sandbox::RandomStops(*m, random)),
                                                bet, total, false);
            if (!firstFree && paid.FreeSpins > 0) firstFree = spin;
            if (!firstBig && paid.Won > total * 9) firstBig = spin;
            if (!firstBonus && paid.BonusPrize > 0) firstBonus = spin;
        }
        EXPECT_GT(firstFree, 0) << name;
        EXPECT_GT(firstBig, 0) << name;
        EXPECT_NE(firstBonus, 0) << name;
        EXPECT_LE(std::max({firstFree, firstBig, firstBonus}), 80)
            << name << " " << firstFree << " " << firstBig << " " << firstBonus;
    }
}

}  // namespace
}  // namespace Quimbel::Testing

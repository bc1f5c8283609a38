/*
 * Checks two models without any scene or bus. The slot machine test seats players, removes one and
 * then clears the room, with each step building on the state left by the last. The promotions test
 * moves the daily wheel from no data to available to refused.
 */
#include "core/models/slot_machine_model.h"

#include <gtest/gtest.h>

#include "core/models/promotions_model.h"

namespace Quimbel {
namespace {

using GameServer::Models::PlayerModel;

// Seat ids count from 1, while the room's keys and the user's seat index count from 0: seat 3 is
// index 2.
PlayerModel Seated(int id, int seat) {
    PlayerModel player;
    player.ID = id;
    player.SeatID = seat;
    return player;
}

TEST(SlotMachineModelTest, TheUserPlayerOwnsItsSeatAndLeavingFindsTheFirstSeatOfAUser) {
    SlotMachineModel model;
    EXPECT_EQ(model.UserSeatIndex(), -1);
    EXPECT_EQ(model.GetPlayerBySeatID(2), nullptr);
    model.UserPlayerModel = Seated(7, 3);
    // Player 9 is placed on the seat that the user's player 7 also holds; the lookup below must
    // prefer the user.
    model.PlayersInRoom[2] = Seated(9, 3);
    model.PlayersInRoom[0] = Seated(11, 1);
    model.PlayersInRoom[4] = Seated(11, 5);
    EXPECT_EQ(model.UserSeatIndex(), 2);
    EXPECT_EQ(model.GetPlayerBySeatID(2)->ID, 7);
    // User 11 sits at keys 0 and 4 and loses just key 0. The id 404 matches nobody and changes
    // nothing, so keys 2 and 4 remain.
    model.RemoveUserByUserID(11);
    model.RemoveUserByUserID(404);
    EXPECT_EQ(model.PlayersInRoom.size(), 2u);
    EXPECT_TRUE(model.PlayersInRoom.contains(4)) << "only the first seat of the user goes";

    model.MachineServerName = "Treasure";
    model.SelectedBetIndex = 4;
    model.SetBonusTotal(30);
    model.SetBonusCounter(12);
    // Clear empties the room and the bonus counter, but the bonus total and the selected bet stay.
    model.Clear();
    EXPECT_FALSE(model.UserPlayerModel);
    EXPECT_TRUE(model.PlayersInRoom.empty());
    EXPECT_EQ(model.MachineServerName, "");
    EXPECT_EQ(model.BonusCounter(), 0);
    EXPECT_EQ(model.BonusTotal(), 30);
    EXPECT_EQ(model.SelectedBetIndex, 4);
}

TEST(PromotionsModelTest, TheDailyWheelIsDueOnlyWithDataThatSaysNothingAgainstIt) {
    PromotionsModel model;
    EXPECT_FALSE(model.IsDailyAvailable());
    // Without wheel data the time is a default and not 0, so the wheel does not look due.
    EXPECT_EQ(model.TimeToDaily(), 43200);
    model.DailyWheelData.emplace();
    model.DailyWheelData->TimeLeft = 60;
    model.DailyWheelData->Message = "";
    EXPECT_TRUE(model.IsDailyAvailable());
    EXPECT_EQ(model.TimeToDaily(), 60);
    // The message alone makes the wheel unavailable; the time left has not changed.
    model.DailyWheelData->Message = "Come back tomorrow";
    EXPECT_FALSE(model.IsDailyAvailable());
}

}  // namespace
}  // namespace Quimbel

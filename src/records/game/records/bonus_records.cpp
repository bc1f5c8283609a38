/*
 * Turns the records of room bonuses, jackpots, payouts and the pick bonus into their models. Most
 * conversions copy field by field and hand their lists and nested records to the shared conversion
 * helpers. The pick bonus does more: its stage keys are text and become numbers, and its reply
 * gives no model at all when the nested result is missing. Totals and scores are taken as the
 * server sent them; nothing here adds them up again.
 */
#include "records/game/records/bonus_records.h"

#include "platform/engine/base/log.h"
#include "records/game/records/conversion.h"

namespace Quimbel::GameServer::Records {

std::optional<Models::RoomBonusWinUserModel> WinUserVO::ToModel() const {
    Models::RoomBonusWinUserModel model;
    model.Name = name;
    model.FullName = fullName;
    model.MoneyOnSeat = moneyOnSeat;
    model.AvilableMoney = avlMoney;
    model.SeatNumber = seatNum;
    model.WonAmount = win;
    return model;
}

// Fills the same model as WinUserVO from other keys: id becomes Name, fn FullName, mos MoneyOnSeat
// and sit SeatNumber.
std::optional<Models::RoomBonusWinUserModel> CommunityWinUserVO::ToModel() const {
    Models::RoomBonusWinUserModel model;
    model.Name = id;
    model.FullName = fn;
    model.MoneyOnSeat = mos;
    model.AvilableMoney = avlMoney;
    model.SeatNumber = sit;
    model.WonAmount = win;
    return model;
}

std::optional<Models::RoomBonusResponseModel> RoomBonusResponse::ToModel() const {
    Models::RoomBonusResponseModel model;
    model.WinningUsers = ConvertList(winUsers, "a room-bonus winner");
    model.Scores = CopyList(scoreJSON);
    // The seat is shifted through Offset with -1, while the SeatNumber of each entry in
    // WinningUsers is copied as sent. The two do not count seats alike, so do not compare them
    // directly.
    model.SeatNum = Offset(seatNum, -1);
    model.WonAmount = winAmount;
    model.Score = score;
    model.SumScore = sumScore;
    model.MaxScore = maxScore;
    return model;
}

std::optional<Models::CommunityRoomBonusResponseModel> CommunityBonusResponse::ToModel() const {
    Models::CommunityRoomBonusResponseModel model;
    model.RoomId = roomId;
    model.WinningUsers = ConvertList(winUsers, "a pull-up winner");
    return model;
}

std::optional<Models::JackpotResponseModel> JackPotResponse::ToModel() const {
    Models::JackpotResponseModel model;
    model.FullName = fullName;
    // Copied as sent, without the shift that the room bonus applies to its own seat.
    model.SeatNum = seatNum;
    model.SmallPicUrl = smallPicUrl;
    model.WonAmount = wonAmount;
    model.Name = name;
    return model;
}

std::optional<Models::RudeStateResponseModel> JewelsOfRazuverirBonusResponse::ToModel() const {
    Models::RudeStateResponseModel model;
    model.EventName = eventName;
    model.CurrentLevel = currentLevel;
    model.LevelEndTime = levelEndTime;
    // Stays text here; it is not turned into a GemType.
    model.JewelType = jewelType;
    model.Mission = mission;
    model.TotalCollectedJewels = totalCollectedJewels;
    model.WinAmount = CopyMap(winAmount);
    model.ActivationCombo = activationCombo;
    return model;
}

std::optional<Models::BonusEndResponseModel> BonusEndResponse::ToModel() const {
    Models::BonusEndResponseModel model;
    // A missing amount and a sent 0 both become 0 in the model. Whoever needs to tell them apart
    // must ask HasAmount on the record.
    model.Amount = amount.value_or(0);
    model.AvailableMoney = availableMoney;
    model.Experience = experience;
    model.MessageId = messageId;
    model.Index = i;
    model.CrownRank = crownRank;
    model.LuckyChips = luckyChips;
    model.CmdType = cmdType;
    model.Piggy = piggy;
    return model;
}

// A stage is counted by the first character of its key alone: "1" and "12" both fill stage 0, the
// later one replacing the earlier. A key that begins with no digit names no stage and is left out.
std::optional<Models::BonusGameResultModel> ZereziRirBonusGameResultVO::ToModel() const {
    Models::BonusGameResultModel model;
    // value_or returns a map by value, and the loop keeps that temporary alive until it ends.
    // Without any stages the loop runs over an empty map and the rest of the model is still
    // filled.
    for (const auto& [key, values] :
         valuesPerStage.value_or(Json::WireMap<std::optional<std::vector<std::int64_t>>>{})) {
        // The empty test comes first, so key[0] is looked at only when there is a character.
        if (key.empty() || key[0] < '0' || key[0] > '9') {
            Log::Warning("A pick bonus's stage key does not begin with a digit; the stage is left out");
            continue;
        }
        // The digit's character code becomes its value and then a count from 0: key "3" gives 3 -
        // 1 = 2.
        model.ResultValuesPerStage.insert_or_assign(key[0] - '0' - 1, CopyList(values));
    }
    model.pickIndexes = CopyList(pickIndexes);
    // The server's own count, not the number of stages kept above, so the two can differ when a
    // stage was left out.
    model.PassedStages = numPassedStages;
    model.TotalWon = totalWin;
    return model;
}

std::optional<Models::ZereziRirBonusGameResponseModel> ZereziRirBonusGameResponse::ToModel() const {
    // The nested ToModel returns a value even for a result without stages or picks, so such a
    // result still makes a reply.
    auto result = ConvertNested(bonusGameResultVO);
    if (!result) {
        Log::Warning("A pick-bonus reply came without its result");
        return std::nullopt;
    }
    Models::ZereziRirBonusGameResponseModel model;
    model.UserID = userId;
    // The result is not read again, so its stage map and pick list are moved instead of copied.
    model.GameResult = std::move(result);
    return model;
}

}  // namespace Quimbel::GameServer::Records

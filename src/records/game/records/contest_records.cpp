/*
 * Turns the records of contests, tournaments, watcher lists and bets into their models. Most of it
 * is renaming, because the wire names are short or differ from the model's, with lists passed to
 * the shared conversion helpers. The tournament state has two player lists with separate row
 * types, and local helpers convert them so that a null row stays in its place. Tournament points
 * come as decimals and are rounded to whole numbers. Each ToModel here returns a value, even for a
 * record left at its defaults.
 */
#include "records/game/records/contest_records.h"

#include "records/game/records/conversion.h"

namespace Quimbel::GameServer::Records {
namespace {

// Points to the nearest whole hundredth, halves away from zero; a row without "win" has none.
std::int64_t Points(const std::optional<Decimal>& win) {
    if (!win) return 0;
    std::int64_t unit = 1;
    // Builds ten to the power of the scale: scale 2 gives 100, and scale 0 leaves 1, so that
    // nothing is rounded.
    for (int i = 0; i < win->Scale(); ++i) unit *= 10;
    // Integer division cuts toward zero and the remainder takes the sign of the dividend. Units
    // 12345 at scale 2 give whole 123 and rest 45.
    const std::int64_t whole = win->Units() / unit;
    const std::int64_t rest = win->Units() % unit;
    // Doubling the rest compares it with one half without fractions. Rest 45 of 100 gives 90 and
    // stays at 123, while units -250 at scale 2 give whole -2 and rest -50, which reaches 100 and
    // becomes -3. The sign comes from rest, since whole may be 0: units -7 at scale 1 give -1.
    if (2 * (rest < 0 ? -rest : rest) >= unit && rest != 0) return whole + (rest < 0 ? -1 : 1);
    return whole;
}

std::vector<std::optional<Models::TournamentPlayerVO>> Players(
    const std::optional<std::vector<std::optional<TournamentStateResponse::TournamentPlayerVO>>>& list) {
    std::vector<std::optional<Models::TournamentPlayerVO>> players;
    for (const auto& row :
         list.value_or(std::vector<std::optional<TournamentStateResponse::TournamentPlayerVO>>{})) {
        if (!row) {
            // Adds an empty entry instead of skipping the row, so the rows after it keep their
            // positions and the list its length.
            players.emplace_back();
            continue;
        }
        players.push_back(
            Models::TournamentPlayerVO{.S = row->s, .UserName = row->un, .T = row->t, .R = row->r});
    }
    return players;
}

std::vector<std::optional<Models::TournamentPlayer2VO>> Rows(
    const std::optional<std::vector<std::optional<TournamentRow>>>& list) {
    std::vector<std::optional<Models::TournamentPlayer2VO>> rows;
    for (const auto& row : list.value_or(std::vector<std::optional<TournamentRow>>{})) {
        if (!row) {
            // As in Players, a null row becomes an empty entry, and readers must test each one
            // before use.
            rows.emplace_back();
            continue;
        }
        // The rank is copied from the row, not worked out from its position or points.
        rows.push_back(Models::TournamentPlayer2VO{.Rank = row->r,
                                                   .UserFotoUrl = row->p,
                                                   .Points = Points(row->win),
                                                   .FullName = row->fn,
                                                   .IsMe = row->isMe,
                                                   .UserName = row->un});
    }
    return rows;
}

}  // namespace

std::optional<Models::ContestPlayerModel> ContestPlayer::ToModel() const {
    return Models::ContestPlayerModel{.CustomerId = customerId,
                                      .FullName = fullName,
                                      .PicUrl = picUrl,
                                      .SymbolsCollected = symbols,
                                      .Rank = rank,
                                      .SmartFoxId = smartFoxId,
                                      .Active = active};
}

std::optional<Models::ContestStateResponseModel> ContestStateResponse::ToModel() const {
    // Times and the level are copied as sent; no clock is read here to turn them into a remaining
    // time.
    Models::ContestStateResponseModel model;
    model.ContestName = name;
    model.EventName = eventName;
    model.LevelCount = levelCount;
    model.LevelEndTime = levelEndTime;
    model.CurrentLevel = currentLevel;
    model.TimeToNextContest = nextContest;
    model.PlayersQuota = playerQuota;
    model.ContestPlayers = ConvertList(players, "a contest player");
    model.SymbolIndex = symbol;
    model.WinAmount = winAmount;
    model.ContestIsFull = contestFull;
    return model;
}

std::optional<Models::ContestEndResponseModel> ContestEndResponse::ToModel() const {
    Models::ContestEndResponseModel model;
    model.ContestName = name;
    model.WinnerId = winnerCustomerId;
    model.WinnerSymbolsCount = winnerSymbolsCount;
    model.WinAmont = winAmount;
    model.TimeToNext = next;
    model.FullName = winnerFullName;
    return model;
}

std::optional<Models::ContestJoinedResponseModel> ContestJoinedResponse::ToModel() const {
    // A default model inside a filled optional. No field is copied, but the caller can still tell
    // this from a conversion that gave nothing.
    return Models::ContestJoinedResponseModel{};
}

std::optional<Models::TournamentStateResponseModel> TournamentStateResponse::ToModel() const {
    Models::TournamentStateResponseModel model;
    // The names cross over: the wire's players fills P, and the wire's p fills Players. Each
    // helper accepts only its own row type, so the two sources cannot be exchanged by mistake
    // without a compile error.
    model.P = Players(players);
    model.Players = Rows(p);
    model.RoomID = rid;
    model.TournID = tid;
    model.T = t;
    model.MyRank = myRank;
    model.TimeToNextTourn = next;
    model.TimeToEnd = endTime;
    model.CV = cv;
    model.PV = pv;
    model.RankToPrize = rankToPrize;
    model.PrizePool = prizePool;
    model.FirstPrize = firstPrize;
    model.Crowns = crowns;
    return model;
}

std::optional<Models::ShortUserModel> ShortUserVO::ToModel() const {
    // The wire's name is what the model calls CmsID, and its id is the SfsId; the name to display
    // is FullName.
    return Models::ShortUserModel{.CmsID = name, .PictureUrl = pictureUrl, .FullName = fullName, .SfsId = id};
}

std::optional<Models::UserListResponseModel> UsersListResponse::ToModel() const {
    Models::UserListResponseModel model;
    model.ZELVOUsersList = ConvertList(users, "a watcher");
    return model;
}

std::optional<Models::UserListUpdateResponseModel> UsersListUpdateResponse::ToModel() const {
    Models::UserListUpdateResponseModel model;
    // Entering and leaving watchers stay in separate lists. This holds only the changes, while
    // UsersListResponse carries a list of its own.
    model.ZELVOEnteredUsersList = ConvertList(enteredUsers, "an entering watcher");
    model.ZELVOLeftUsersList = ConvertList(leftUsers, "a leaving watcher");
    return model;
}

std::optional<Models::SetBetResponseModel> SetBetResponse::ToModel() const {
    Models::SetBetResponseModel model;
    model.BetAmount = betAmount;
    // The wire calls these user names, but the model holds them as CMS ids, in line with
    // ShortUserVO, whose name becomes CmsID.
    model.UserCmsIDs = CopyList(userNames);
    return model;
}

std::optional<Models::UserStatsResponseModel> UserStatsResponse::ToModel() const {
    Models::UserStatsResponseModel model;
    model.Bet = lastBet;
    model.Won = lastWin;
    // Says whose bet and win these are, under the same model name that ShortUserVO gives its id.
    model.SfsId = spinUserId;
    return model;
}

}  // namespace Quimbel::GameServer::Records

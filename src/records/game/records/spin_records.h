/*
 * Declares the wire form of a spin reply as plain records that carry a class tag and convert
 * themselves to models. The JSON reader fills a record through the description that follows it,
 * and ToModel is called afterwards on the filled record. A key missing from the message leaves the
 * member's initial value, so the defaults here are part of the format. Outcomes are held by shared
 * pointer, because the class tag decides at run time which variant is created.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <boost/mp11/list.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/game/model_convertible.h"
#include "records/game/models/spin_models.h"
#include "records/json/record_traits.h"

// The spin reply "sr" and its outcome records, as the game server writes them.
namespace Quimbel::GameServer::Records {

struct SpinLineResultVO : Interfaces::IModelConvertible<Models::SpinLineResultModel> {
    // Compared exactly with the record's "$class"; a missing or different tag fails the reading,
    // so this text must stay as the server writes it.
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.SpinLineResultVO";
    std::int32_t lineNumber = 0;
    // Amounts are 64-bit, while counts and indexes are 32-bit. The reader refuses a number beyond
    // the member's type instead of cutting it.
    std::int64_t wonAmount = 0;
    std::int32_t streak = 0;
    // A null inside the list is kept as an empty text, so the symbols after it keep their
    // positions.
    std::optional<std::vector<std::string>> symbols;
    // A lone index sent as the number 5 also fits, since the reader takes a number for a text and
    // gives "5".
    std::optional<std::string> symbolIndexes;  // ";"-separated
    std::optional<std::string> symbolStreak;
    std::int32_t lineType = 0;

    std::optional<Models::SpinLineResultModel> ToModel() const override;
};
// The reader sees only the members named here; one added to the struct but not to this list would
// keep its initial value whatever the message holds.
BOOST_DESCRIBE_STRUCT(SpinLineResultVO, (),
                      (lineNumber, wonAmount, streak, symbols, symbolIndexes, symbolStreak, lineType))

struct SpinEffectVO : Interfaces::IModelConvertible<Models::SpinEffectVOModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.lumora.slots.model.vo.SpinEffectVO";
    std::optional<std::vector<std::int32_t>> symbolIndexes;
    std::optional<std::vector<std::int32_t>> reelIndexes;
    std::optional<std::vector<std::int32_t>> lineNumbers;
    // An effect sent without a type counts as an anticipation and so may set the range that
    // SpinResultVO::ToModel works out. A null type is different: it fails the reading.
    Models::SpinEffectType type = Models::SpinEffectType::ANTICIPATION;

    std::optional<Models::SpinEffectVOModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(SpinEffectVO, (), (symbolIndexes, reelIndexes, lineNumbers, type))

// One outcome. The contest and jewels rooms send variants of it, which convert by their own rules
// wherever an outcome stands.
struct SpinResultVO : Interfaces::IModelConvertible<Models::SpinResultModel> {
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.SpinResultVO";
    std::int64_t totalWon = 0;
    std::optional<std::vector<std::string>> symbolsList;
    std::int32_t freeSpinMultiplier = 0;
    std::int64_t scatter = 0;
    // Held by value, so a line must carry exactly the tag of SpinLineResultVO; no variant is
    // looked up here as it is for outcomes.
    std::optional<std::vector<SpinLineResultVO>> lines;
    std::optional<std::string> specialSym;
    std::int64_t totalBonusLvl = 0;
    bool isJackpot = false;
    bool isStickyFS = false;
    std::optional<std::vector<SpinEffectVO>> spinEffects;
    std::int32_t lotteryWin = 0;

    // Virtual, so a call through a base pointer runs the variant's conversion.
    std::optional<Models::SpinResultModel> ToModel() const override;

protected:
    // What every variant takes of the base: lines, symbols, and the win, multiplier, scatter, special
    // symbol and bonus level.
    Models::SpinResultModel CommonModel() const;
};
BOOST_DESCRIBE_STRUCT(SpinResultVO, (),
                      (totalWon, symbolsList, freeSpinMultiplier, scatter, lines, specialSym, totalBonusLvl,
                       isJackpot, isStickyFS, spinEffects, lotteryWin))

struct ContestSpinResultVO : SpinResultVO {
    // Hides the base's ClassName; the reader tells the variants apart by this text alone.
    static constexpr std::string_view ClassName = "com.vevuzudododu.extensions.model.vo.ContestSpinResultVO";
    std::int32_t collectedSymbols = 0;
    std::int32_t rank = 0;
    std::int64_t winAmount = 0;

    std::optional<Models::SpinResultModel> ToModel() const override;
};
// Naming the base in the second argument lets inherited members be found through the description;
// the third lists only what is added here.
BOOST_DESCRIBE_STRUCT(ContestSpinResultVO, (SpinResultVO), (collectedSymbols, rank, winAmount))

struct JewelsOfRazuverirSpinResultVO : SpinResultVO {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.lumora.slots.model.slotmachines.JewelsOfRazuverir.bonusGame."
        "JewelsOfRazuverirSpinResultVO";
    std::int32_t totalCollectedJewels = 0;
    bool jewelCollected = false;
    // Kept as text and resolved in ToModel, so a name unknown to GemType costs only the
    // collectible type. As an enumeration field it would fail the whole reply.
    std::optional<std::string> jewelType;  // a GemType member's name
    bool missionCompleted = false;
    std::int64_t winUpTo = 0;

    std::optional<Models::SpinResultModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(JewelsOfRazuverirSpinResultVO, (SpinResultVO),
                      (totalCollectedJewels, jewelCollected, jewelType, missionCompleted, winUpTo))

using SpinOutcome = std::shared_ptr<SpinResultVO>;

struct SpinResultResponse : Interfaces::IModelConvertible<Models::SpinResultResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.spin.SpinResultResponse";
    std::int32_t seatNum = 0;
    std::int32_t userId = 0;
    std::int32_t TicketsWon = 0;
    std::int64_t moneyOnSeat = 0;
    std::int64_t avlMoney = 0;
    std::int64_t exp = 0;
    std::int32_t multIndex = 0;
    // Null after reading when the key is absent or null; ToModel then gives no model.
    SpinOutcome spinResult;  // required
    std::optional<std::string> spinResultJson;
    // Entries may be of different variants, each chosen by its own tag. A null entry is read as a
    // null pointer, not as an empty outcome.
    std::optional<std::vector<SpinOutcome>> freeSpinResults;
    std::optional<std::vector<SpinOutcome>> bonusWinResults;
    std::int64_t piggyBalance = 0;
    std::optional<std::string> specialSym;
    std::int64_t totalBonusLvl = 0;
    std::int32_t lotteryWin = 0;

    std::optional<Models::SpinResultResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(SpinResultResponse, (),
                      (seatNum, userId, TicketsWon, moneyOnSeat, avlMoney, exp, multIndex, spinResult,
                       spinResultJson, freeSpinResults, bonusWinResults, piggyBalance, specialSym,
                       totalBonusLvl, lotteryWin))

// A seat has started to spin; no command carries it.
struct UserIsSpinningResponse : Interfaces::IModelConvertible<Models::SpinInProgressResponseModel> {
    static constexpr std::string_view ClassName =
        "com.vevuzudododu.extensions.model.responses.spin.UserIsSpinningResponse";
    std::int32_t seatNum = 0;
    std::int64_t moneyOnSeat = 0;

    std::optional<Models::SpinInProgressResponseModel> ToModel() const override;
};
BOOST_DESCRIBE_STRUCT(UserIsSpinningResponse, (), (seatNum, moneyOnSeat))

}  // namespace Quimbel::GameServer::Records

// The types ReadShared searches for an outcome's class tag. A new variant must be added here, or a
// reply that holds one fails to read, and it must derive from SpinResultVO, since it is stored
// through a pointer to that base. The base is listed too, because a plain outcome is found in the
// same way.
template <>
struct Quimbel::Json::RecordVariants<Quimbel::GameServer::Records::SpinResultVO> {
    using Types =
        boost::mp11::mp_list<GameServer::Records::SpinResultVO, GameServer::Records::ContestSpinResultVO,
                             GameServer::Records::JewelsOfRazuverirSpinResultVO>;
};

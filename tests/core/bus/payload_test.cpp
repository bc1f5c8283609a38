/*
 * Tests how a payload is handed to a parameter: which pairs of types pass, which values come out,
 * which type a payload remembers and how it reads as text. A table checks the pairs through Takes,
 * which turns a refusal into false, and separate checks cover the converted values. The last test
 * goes through EventsManager, where the same refusal reaches the publisher.
 */
#include "core/bus/payload.h"

#include <gtest/gtest.h>

#include "core/analytics/analytics_vo.h"
#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "core/models/screens_and_dialogs_model.h"

namespace Quimbel {
namespace {

// Only an ArgumentError counts as a refusal; another exception passes through and fails the test.
template <class T>
bool Takes(const Payload& payload) {
    try {
        payload.As<T>();
        return true;
    } catch (const ArgumentError&) {
        return false;
    }
}

TEST(Payload, PassesToAParameterByTheRulesOfADynamicCall) {
    // An enum over one byte, to show that the underlying type must match exactly: One passes to
    // uint8, but an int 1 does not pass to Small.
    enum class Small : std::uint8_t { One = 1 };
    struct Case {
        const char* What;
        bool Takes, Expected;
    };
    const Payload none;
    // The conversions run while the table is built, and the loop only compares. Integers may
    // widen, as uint32 to int64, but not narrow or lose their sign, as int to uint64. None passes
    // to parameters that can be empty: optional, shared_ptr and pointer.
    const Case cases[] = {
        {"int to int", Takes<int>(Payload::Of(5)), true},
        {"int to int64", Takes<std::int64_t>(Payload::Of(5)), true},
        {"int64 to int", Takes<int>(Payload::Of<std::int64_t>(5)), false},
        {"uint32 to int64", Takes<std::int64_t>(Payload::Of(5u)), true},
        {"uint32 to int", Takes<int>(Payload::Of(5u)), false},
        {"int to uint64", Takes<std::uint64_t>(Payload::Of(5)), false},
        {"uint8 to uint16", Takes<std::uint16_t>(Payload::Of<std::uint8_t>(5)), true},
        {"char to int", Takes<int>(Payload::Of('a')), true},
        {"int to float", Takes<float>(Payload::Of(5)), true},
        {"int64 to double", Takes<double>(Payload::Of<std::int64_t>(5)), true},
        {"float to double", Takes<double>(Payload::Of(1.5f)), true},
        {"double to float", Takes<float>(Payload::Of(1.5)), false},
        {"double to int64", Takes<std::int64_t>(Payload::Of(1.0)), false},
        {"bool to int", Takes<int>(Payload::Of(true)), false},
        {"int to bool", Takes<bool>(Payload::Of(1)), false},
        {"enum to its underlying int", Takes<int>(Payload::Of(eScreenType::Lobby)), true},
        {"enum to a wider integer", Takes<std::int64_t>(Payload::Of(eScreenType::Lobby)), false},
        {"enum to double", Takes<double>(Payload::Of(eScreenType::Lobby)), false},
        {"uint8 enum to its uint8", Takes<std::uint8_t>(Payload::Of(Small::One)), true},
        {"int to an enum over int", Takes<eScreenType>(Payload::Of(8)), true},
        {"int64 to an enum over int", Takes<eScreenType>(Payload::Of<std::int64_t>(8)), false},
        {"int to an enum over uint8", Takes<Small>(Payload::Of(1)), false},
        {"one enum to another", Takes<Small>(Payload::Of(eScreenType::Lobby)), false},
        {"none to optional", Takes<std::optional<std::string>>(none), true},
        {"none to shared_ptr", Takes<std::shared_ptr<const void>>(none), true},
        {"none to pointer", Takes<const AnalyticsVo*>(none), true},
        {"none to text", Takes<std::string>(none), false},
        {"none to int", Takes<int>(none), false},
        {"text to optional text", Takes<std::optional<std::string>>(Payload::Of("a")), true},
        {"int to optional int64", Takes<std::optional<std::int64_t>>(Payload::Of(3)), true},
        {"text to int", Takes<int>(Payload::Of("5")), false},
        {"record to record", Takes<PreloaderEvent>(Payload::Of(PreloaderEvent{"x"})), true},
        {"derived record to its base", Takes<BasePayload>(Payload::Of(PurchaseResponsePayload{})), false},
    };
    for (const Case& row : cases) EXPECT_EQ(row.Takes, row.Expected) << row.What;
}

TEST(Payload, ConvertsValuesExactly) {
    EXPECT_EQ(Payload::Of(-5).As<std::int64_t>(), -5);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold; a detour through float
    // would give 16777216.
    EXPECT_EQ(Payload::Of(16777217).As<double>(), 16777217.0);
    EXPECT_EQ(Payload::Of(8).As<eScreenType>(), eScreenType::Zelvo_VevovAzezuvi);
    EXPECT_EQ(Payload::Of(eScreenType::Lobby).As<int>(), 1);
    EXPECT_EQ(Payload::Of(std::string_view("x")).As<std::optional<std::string>>(), "x");
    // An empty optional and a null shared_ptr both become none, while a filled optional is
    // unwrapped: optional<int>(4) is held as an int.
    EXPECT_TRUE(Payload::Of(std::optional<std::string>()).IsNone());
    EXPECT_TRUE(Payload::Of(std::shared_ptr<int>()).IsNone());
    EXPECT_EQ(Payload::Of(std::optional<int>(4)).Type(), typeid(int));
}

TEST(Payload, KeepsTheDeclaredTypeAndHasATextForm) {
    EXPECT_TRUE(Payload::Of("text").Is<std::string>());
    EXPECT_TRUE(Payload::Of<BasePayload>(PurchaseResponsePayload{}).Is<BasePayload>());
    // The declared type is what counts, so a purchase response sent as its base is no longer known
    // as one.
    EXPECT_FALSE(Payload::Of<BasePayload>(PurchaseResponsePayload{}).Is<PurchaseResponsePayload>());
    EXPECT_FALSE(Payload::Of(1).Is<std::int64_t>());

    EXPECT_EQ(Payload::Of(true).ToString(), "True");
    // An enum reads as the name of its value, not as its number.
    EXPECT_EQ(Payload::Of(eScreenType::GemClubLobby).ToString(), "GemClubLobby");
    EXPECT_EQ(Payload::Of(0.5f).ToString(), "0.5");
    EXPECT_EQ(Payload::Of(-3).ToString(), "-3");
    EXPECT_EQ(Payload::Of("Slot_Ocean").ToString(), "Slot_Ocean");
}

TEST(Payload, AMismatchIsAnArgumentErrorAtThePublish) {
    EventsManager bus;
    bus.Subscribe("UserDataManager/Level", [](int) {});
    try {
        // The explicit type makes the 3 an int64, which an int parameter refuses although the
        // value would fit. The subscription itself raised nothing.
        bus.Publish<std::int64_t>("UserDataManager/Level", 3);
        FAIL() << "no error";
    } catch (const ArgumentError& error) {
        // The message names the C++ types in short form, with int64 as long.
        EXPECT_STREQ(error.what(), "A payload of type long cannot be passed to a parameter of type int");
    }
}

}  // namespace
}  // namespace Quimbel

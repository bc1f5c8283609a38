/*
 * Checks three small value types through their text forms: enum names read and written by way of
 * Boost.Describe, decimals that remember their scale, and random GUIDs.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/base/decimal.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/base/guid.h"

namespace Quimbel {
namespace {

// The gaps show that names go by value, not by position; 0 belongs to no member and is written as
// a number.
enum class Shade { Gold = 1, Silver = 4, Bronze_Dark = 9 };
BOOST_DESCRIBE_ENUM(Shade, Gold, Silver, Bronze_Dark)

TEST(EnumName, WritesAndReadsMemberNames) {
    EXPECT_EQ(EnumName(Shade::Bronze_Dark), "Bronze_Dark");
    EXPECT_EQ(EnumName(static_cast<Shade>(0)), "0");
    EXPECT_EQ(EnumFromName<Shade>("Silver"), Shade::Silver);
    EXPECT_EQ(EnumFromName<Shade>("silver"), std::nullopt);
    EXPECT_EQ(EnumValues<Shade>(), (std::vector{Shade::Gold, Shade::Silver, Shade::Bronze_Dark}));
}

TEST(Decimal, KeepsItsScale) {
    struct Case {
        const char* Text;
        std::optional<std::string> Written;  // none: not a decimal
    };
    // Nineteen digits are refused even though this number would fit a signed 64-bit integer.
    for (const Case& row : {Case{"4.50", "4.50"}, Case{"-0.05", "-0.05"}, Case{"+12", "12"}, Case{"7.", "7"},
                            Case{".5", "0.5"}, Case{"", {}}, Case{"-", {}}, Case{"1e3", {}},
                            Case{"1,000", {}}, Case{"1.2.3", {}}, Case{"1234567890123456789", {}}}) {
        const auto parsed = Decimal::Parse(row.Text);
        EXPECT_EQ(parsed ? std::optional(parsed->ToString()) : std::nullopt, row.Written) << row.Text;
    }
    EXPECT_EQ(*Decimal::Parse("4.5"), *Decimal::Parse("4.50"));
    // `Decimal(45, 1)` is 45 with one decimal place, 4.5, so values of different scales are
    // compared by worth.
    EXPECT_LT(*Decimal::Parse("4.49"), Decimal(45, 1));
    EXPECT_DOUBLE_EQ(Decimal(450, 2).ToDouble(), 4.5);
}

TEST(Guid, IsRandomAndWrittenAsAUuid) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(Guid::NewGuid().ToString());
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(seen.begin()->size(), 36u);
    // Index 14 follows eight digits, a hyphen, four digits and another hyphen.
    EXPECT_EQ((*seen.begin())[14], '4');  // version 4
    EXPECT_TRUE(Guid().IsEmpty());
}

}  // namespace
}  // namespace Quimbel

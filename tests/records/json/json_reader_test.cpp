#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "records/json/json_reader.h"
#include "records/json/json_writer.h"

namespace Quimbel::Json {
namespace {

enum class Shade { Gold = 1, Silver = 4 };
BOOST_DESCRIBE_ENUM(Shade, Gold, Silver)

struct Inner {
    static constexpr std::string_view ClassName = "test.Inner";
    std::int32_t Id = 0;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (Id))

// One field of each kind the records use.
struct Probe {
    std::int32_t Count = 0;
    std::int64_t Big = 0;
    double Ratio = 0;
    float Single = 0;
    Decimal Price;
    std::optional<std::string> Name;
    bool Flag = false;
    Shade Tone = Shade::Gold;
    std::optional<std::vector<std::int32_t>> List;
    std::optional<std::vector<std::string>> Texts;
    std::optional<Inner> Nested;
    std::optional<DateTime> When;
};
BOOST_DESCRIBE_STRUCT(Probe, (),
                      (Count, Big, Ratio, Single, Price, Name, Flag, Tone, List, Texts, Nested, When))

// Reads `text` as a Probe and writes what it read, members sorted; or "fails".
std::string ReadBack(std::string_view text, bool gateway) {
    std::string error;
    const auto document = Document::Parse(text, error);
    if (!document) return "fails";
    const auto probe = Read<Probe>(document->Root(), error, gateway);
    if (!probe) return "fails";
    return nlohmann::json::parse(Write(*probe)).dump();
}

// A default probe written, with `overrides` merged in, members sorted.
std::string Written(std::string_view overrides = "{}") {
    auto written = nlohmann::json::parse(Write(Probe{}));
    written.merge_patch(nlohmann::json::parse(overrides));
    return written.dump();
}

TEST(RecordReader, TakesWhatTheServersMaySendAndNothingElse) {
    struct Case {
        std::string_view Input;
        std::string Expected;  // the record read, written back; "fails" when the reading fails
        bool Gateway = false;
    };
    const Case cases[] = {
        // Numbers as text, and text as numbers.
        {R"({"Count":"12","Big":"-9000000000"})", Written(R"({"Count":12,"Big":-9000000000})")},
        {R"({"Count":12.0,"Ratio":"0.25"})", Written(R"({"Count":12,"Ratio":0.25})")},
        {R"({"Name":5})", Written(R"({"Name":"5"})")},
        {R"({"Name":4.50})", Written(R"({"Name":"4.50"})")},
        {R"({"List":[1,"2",-3]})", Written(R"({"List":[1,2,-3]})")},
        // Prices keep the digits they were written with.
        {R"({"Price":4.50})", Written(R"({"Price":"4.50"})")},
        {R"({"Price":"4.50"})", Written(R"({"Price":"4.50"})")},
        {R"({"Price":45e-1})", Written(R"({"Price":"4.5"})")},
        // Null stands for no text, no list and no record; a null in a list of texts keeps its place.
        {R"({"Name":null,"List":null,"Nested":null})", Written()},
        {R"({"Texts":["a",null]})", Written(R"({"Texts":["a",""]})")},
        {R"({"Nested":{"$class":"test.Inner","Id":"7"}})",
         Written(R"({"Nested":{"$class":"test.Inner","Id":7}})")},
        // Enumerations by number or by name; a number that names no member is kept.
        {R"({"Tone":"Silver"})", Written(R"({"Tone":4})")},
        {R"({"Tone":7})", Written(R"({"Tone":7})")},
        {R"({"Tone":"silver"})", "fails"},
        {R"({"Tone":"silver"})", Written(R"({"Tone":4})"), true},
        {R"({"Tone":"Purple"})", "fails"},
        // Keys: the game server's only exactly, the gateway's also in another case; others are passed over.
        {R"({"count":3,"Other":{"x":[1]}})", Written()},
        {R"({"count":3})", Written(R"({"Count":3})"), true},
        {R"({"When":"2024-03-01T12:30:05.250+02:00"})", Written(R"({"When":"2024-03-01T10:30:05.250Z"})")},
        {R"({"When":"2024-03-01"})", Written(R"({"When":"2024-03-01T00:00:00.000Z"})")},
        // Wrong types.
        {R"({"Count":12.5})", "fails"},
        {R"({"Count":"12abc"})", "fails"},
        {R"({"Count":" 12"})", "fails"},
        {R"({"Count":3000000000})", "fails"},
        {R"({"Count":null})", "fails"},
        {R"({"Count":true})", "fails"},
        {R"({"Ratio":"NaN"})", "fails"},
        {R"({"Single":1e300})", "fails"},
        {R"({"Flag":1})", "fails"},
        {R"({"Flag":"true"})", "fails"},
        {R"({"Name":{"a":1}})", "fails"},
        {R"({"List":{}})", "fails"},
        {R"({"List":[null]})", "fails"},
        {R"({"Price":"1234567890.1234567890"})", "fails"},
        {R"({"When":"2024-02-30"})", "fails"},
        {R"({"Nested":{"Id":1}})", "fails"},
        {R"({"Nested":{"$class":"test.Other","Id":1}})", "fails"},
        {R"([1,2])", "fails"},
    };
    for (const Case& row : cases) EXPECT_EQ(ReadBack(row.Input, row.Gateway), row.Expected) << row.Input;
}

TEST(RecordReader, SaysWhereItFailedButNeverWhatItRead) {
    std::string error;
    const auto document =
        Document::Parse(R"({"List":[1,2],"Nested":{"$class":"test.Inner","Id":"12.5"}})", error);
    ASSERT_TRUE(document);
    EXPECT_FALSE(Read<Probe>(document->Root(), error));
    EXPECT_EQ(error, "Nested.Id: a whole number is expected, not a fraction");
    const auto list = Document::Parse(R"({"Texts":["a",{"token":"abc123"}]})", error);
    EXPECT_FALSE(Read<Probe>(list->Root(), error));
    EXPECT_EQ(error, "Texts[1]: a text is expected, not an object");
}

TEST(JsonDocument, RefusesBadInputWithinItsBounds) {
    struct Case {
        std::string Input;
        Limits Bounds;
        bool Reads;
    };
    const std::string deep40 = std::string(40, '[') + std::string(40, ']');
    const std::string deep32 = std::string(32, '[') + std::string(32, ']');
    const Case cases[] = {
        {R"({"a":[1,2,{"b":"c"}]})", {}, true},
        {R"({"a":[1,2,{"b":"c"})", {}, false},  // truncated
        {R"({"token":"abc123")", {}, false},
        {deep32, {}, true},
        {deep40, {}, false},
        {std::string(R"({"a":")") + std::string(200, 'x') + "\"}", {.MaxBytes = 100}, false},
        {"{\"a\":\"\xff\xfe\"}", {}, false},  // invalid UTF-8
        {"{\"a\":\"\xc3\x28\"}", {}, false},  // a broken two-byte sequence
        {R"({"a":"\ud800"})", {}, false},     // half a surrogate pair
        {"{\"a\":\"caf\xc3\xa9 \xf0\x9f\x8e\xb0\"}", {}, true},
        {R"({} {})", {}, false},
        {"", {}, false},
        {R"({"a":1e400})", {}, false},
    };
    for (const Case& row : cases) {
        std::string error;
        const auto document = Document::Parse(row.Input, error, row.Bounds);
        EXPECT_EQ(document.has_value(), row.Reads) << row.Input.substr(0, 60);
        if (!row.Reads) {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(error.find("abc123"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace Quimbel::Json

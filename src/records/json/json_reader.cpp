/*
 * Checks and converts single JSON values for the record templates, and keeps the place and reason
 * of a failure. Numbers are handled as their written digits: NumberDigits accepts a number or a
 * numeric text, and the integer, decimal and floating readers each convert those digits
 * themselves. A reader returns false through Reader::Fail, and the callers above add their member
 * or index with Within as the failure unwinds. Error then joins the two, so it is meant to be
 * asked once the outermost call has returned.
 */
#include "records/json/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quimbel::Json {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The grammar of a JSON number, which a numeric text must follow too: no sign but "-", no spaces, no
// leading zeros, no "NaN" or "Infinity".
bool IsNumberText(std::string_view text) {
    std::size_t i = 0;
    // Moves past a run of digits and tells whether there was at least one, which is what refuses
    // "1.", "1e" and "-".
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        return i > start;
    };
    if (i < text.size() && text[i] == '-') ++i;
    // A leading zero stands alone: in "07" the 7 is left over and fails the last check, while
    // "0.7" goes on to the fraction.
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return false;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == text.size();
}

// The digits of a number, or of a text that is one.
std::optional<std::string> NumberDigits(Value value) {
    if (value.Type() == Kind::Integer || value.Type() == Kind::Number) return value.NumberOrText();
    if (value.Type() == Kind::Text) {
        std::string text = value.NumberOrText();
        // A text such as "12a" gives none rather than 12. ReadEnumValue relies on this to tell a
        // number from a name.
        if (IsNumberText(text)) return text;
    }
    return std::nullopt;
}

// A number's exact value, its exponent applied to the scale: "4.50" is 450 at scale 2, "1.5e2" 150.
std::optional<Decimal> ExactValue(std::string_view digits) {
    const auto exponentAt = digits.find_first_of("eE");
    auto mantissa = Decimal::Parse(digits.substr(0, exponentAt));
    if (!mantissa || exponentAt == std::string_view::npos) return mantissa;
    int exponent = 0;
    std::string_view power = digits.substr(exponentAt + 1);
    // The JSON grammar allows "1e+5", but from_chars takes no plus sign.
    if (!power.empty() && power.front() == '+') power.remove_prefix(1);
    const auto [end, failure] = std::from_chars(power.data(), power.data() + power.size(), exponent);
    if (failure != std::errc() || end != power.data() + power.size() || std::abs(exponent) > 36) {
        return std::nullopt;
    }
    std::int64_t units = mantissa->Units();
    // "1.5e2" has 15 units at scale 1, and 1 - 2 leaves scale -1, so the loop multiplies once and
    // ends with 150 at scale 0. "25e-1" goes the other way: scale 1, which is 2.5.
    int scale = mantissa->Scale() - exponent;
    for (; scale < 0; ++scale) {
        // Tested before multiplying, because signed overflow is undefined and could not be
        // detected afterwards.
        if (std::abs(units) > std::numeric_limits<std::int64_t>::max() / 10) return std::nullopt;
        units *= 10;
    }
    // 10 to the 18th is the largest power of ten that 64 bits hold, and ReadInteger builds the
    // power for the scale it gets. "1e-19" is refused here.
    if (scale > 18) return std::nullopt;
    return Decimal(units, scale);
}

// Reads `count` digits at `at` and moves past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, int count) {
    if (at + count > text.size()) return std::nullopt;
    int number = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsDigit(text[at + i])) return std::nullopt;
        number = number * 10 + (text[at + i] - '0');
    }
    // Moves only on success; a failed read leaves the position where it was.
    at += count;
    return number;
}

bool Skip(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

// "2024-03-01", "2024-03-01T12:30", "2024-03-01 12:30:05.250Z" or with an offset such as "+02:00". A
// time without a zone is taken as UTC.
std::optional<DateTime> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    std::size_t at = 0;
    const auto y = Digits(text, at, 4);
    // A missing separator gives an empty part instead of returning at once; the check below
    // refuses the date if one of the three is empty.
    const auto m = Skip(text, at, '-') ? Digits(text, at, 2) : std::nullopt;
    const auto d = Skip(text, at, '-') ? Digits(text, at, 2) : std::nullopt;
    if (!y || !m || !d) return std::nullopt;
    const year_month_day date{year(*y), month(*m), day(*d)};
    // Refuses days the calendar lacks, such as 2023-02-29, which the digit counts let through.
    if (!date.ok()) return std::nullopt;
    milliseconds time{0};
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        ++at;
        const auto hh = Digits(text, at, 2);
        const auto mm = Skip(text, at, ':') ? Digits(text, at, 2) : std::nullopt;
        if (!hh || !mm || *hh > 23 || *mm > 59) return std::nullopt;
        int ss = 0, ms = 0;
        if (Skip(text, at, ':')) {
            const auto seconds = Digits(text, at, 2);
            if (!seconds || *seconds > 59) return std::nullopt;
            ss = *seconds;
            if (Skip(text, at, '.')) {
                // The first digit counts hundreds of milliseconds, the next tens, then ones: ".25"
                // gives 200 + 50 = 250. After three digits the scale is 0, so ".1239" is cut to
                // 123, not rounded.
                int scale = 100;
                if (at >= text.size() || !IsDigit(text[at])) return std::nullopt;
                for (; at < text.size() && IsDigit(text[at]); ++at, scale /= 10)
                    ms += (text[at] - '0') * scale;
            }
        }
        time = hours(*hh) + minutes(*mm) + seconds(ss) + milliseconds(ms);
        // "Z" needs no shift, but it must be consumed or the check for leftover text would refuse
        // it.
        if (Skip(text, at, 'Z')) {
        } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            const int sign = text[at++] == '-' ? -1 : 1;
            const auto oh = Digits(text, at, 2);
            // The colon is optional, so "+0200" reads like "+02:00".
            Skip(text, at, ':');
            const auto om = Digits(text, at, 2);
            if (!oh || !om || *oh > 23 || *om > 59) return std::nullopt;
            // The offset is subtracted to reach UTC: 12:30+02:00 becomes 10:30, and 12:30-02:00
            // becomes 14:30.
            time -= sign * (hours(*oh) + minutes(*om));
        }
    }
    // Leftover text fails the whole date, as in "2024-03-01x".
    if (at != text.size()) return std::nullopt;
    return sys_days(date) + time;
}

}  // namespace

// The first failure wins, so a later one cannot replace the cause. The constant false lets a
// caller fail and return in one statement.
bool Reader::Fail(std::string message) {
    if (_error.empty()) _error = std::move(message);
    return false;
}

bool Reader::Expected(std::string_view what, Value value) {
    return Fail(std::string(what) + " is expected, not " + std::string(value.TypeName()));
}

// Failures unwind from the inside out, so each part goes in front: ".wonAmount", then
// "[2].wonAmount", then ".lines[2].wonAmount". Once the place has 200 characters, further outer
// parts are dropped.
bool Reader::Within(std::string_view member) {
    if (_place.size() < 200) _place.insert(0, "." + std::string(member));
    return false;
}

bool Reader::Within(std::size_t index) {
    if (_place.size() < 200) _place.insert(0, "[" + std::to_string(index) + "]");
    return false;
}

// The leading dot is removed, but a place that starts with an index, as when the root is a list,
// keeps its bracket.
std::string Reader::Error() const {
    if (_place.empty()) return _error;
    return (_place[0] == '.' ? _place.substr(1) : _place) + ": " + _error;
}

// Stricter than the number readers: 0, 1 and the text "true" are refused.
bool ReadBool(Value value, bool& out, Reader& reader) {
    if (value.Type() != Kind::Bool) return reader.Expected("a flag", value);
    out = value.Bool();
    return true;
}

bool ReadInteger(Value value, std::int64_t& out, std::int64_t min, std::int64_t max, Reader& reader) {
    const auto digits = NumberDigits(value);
    if (!digits) return reader.Expected("a number", value);
    std::optional<std::int64_t> whole;
    // Plain digits are parsed directly; only a fraction or an exponent takes the way through
    // Decimal.
    if (digits->find_first_of(".eE") == std::string::npos) {
        std::int64_t number = 0;
        const auto [end, failure] = std::from_chars(digits->data(), digits->data() + digits->size(), number);
        if (failure == std::errc() && end == digits->data() + digits->size()) whole = number;
    } else if (const auto exact = ExactValue(*digits)) {
        std::int64_t unit = 1;
        for (int i = 0; i < exact->Scale(); ++i) unit *= 10;
        // A fraction of zeros is still whole: "5.00" is 500 at scale 2, and 500 / 100 gives 5.
        // "2.5" is 25 at scale 1 and leaves a remainder of 5.
        if (exact->Units() % unit == 0) whole = exact->Units() / unit;
    }
    if (!whole) return reader.Fail("a whole number is expected, not a fraction");
    // ReadValue passes the limits of the field's own type, so its cast afterwards loses nothing:
    // 3000000000 fails for a 32-bit field.
    if (*whole < min || *whole > max) return reader.Fail("the number is out of range");
    out = *whole;
    return true;
}

bool ReadFloating(Value value, double& out, Reader& reader) {
    const auto digits = NumberDigits(value);
    if (!digits) return reader.Expected("a number", value);
    const auto [end, failure] = std::from_chars(digits->data(), digits->data() + digits->size(), out);
    // The stop position needs no check, since NumberDigits has already held the text to the number
    // grammar. "1e999" fails here.
    if (failure != std::errc() || !std::isfinite(out)) return reader.Fail("the number is out of range");
    return true;
}

// Goes from digits to Decimal without a double between, so a price is not rounded to a binary
// fraction.
bool ReadDecimal(Value value, Decimal& out, Reader& reader) {
    const auto digits = NumberDigits(value);
    if (!digits) return reader.Expected("a number", value);
    const auto exact = ExactValue(*digits);
    if (!exact) return reader.Fail("the number has more digits than a price keeps");
    out = *exact;
    return true;
}

bool ReadText(Value value, std::string& out, Reader& reader) {
    if (value.Type() != Kind::Text && value.Type() != Kind::Integer && value.Type() != Kind::Number) {
        return reader.Expected("a text", value);
    }
    // A number becomes the text of its digits; null is refused here, and an optional field handles
    // it before calling.
    out = value.NumberOrText();
    return true;
}

bool ReadDateTime(Value value, DateTime& out, Reader& reader) {
    if (value.Type() != Kind::Text) return reader.Expected("a date", value);
    const auto parsed = ParseDateTime(value.NumberOrText());
    if (!parsed) return reader.Fail("a date and time is expected, not a text of another form");
    out = *parsed;
    return true;
}

bool ReadEnumValue(Value value, std::int64_t& out, std::int64_t min, std::int64_t max,
                   std::optional<std::int64_t> (*named)(std::string_view, bool), Reader& reader) {
    // Numbers come first, so the text "3" means the value 3; a member's name cannot start with a
    // digit, so the two do not collide. A number is held to the given range, not to the list of
    // members.
    if (NumberDigits(value)) return ReadInteger(value, out, min, max, reader);
    if (value.Type() != Kind::Text) return reader.Expected("a member's number or name", value);
    const std::string name = value.NumberOrText();
    // The exact name is tried before letter case is ignored, so members that differ only in case
    // stay distinct.
    auto member = named(name, false);
    if (!member && reader.IgnoreCase()) member = named(name, true);
    if (!member) return reader.Fail("the name is no member's");
    out = *member;
    return true;
}

// A tag that is not text counts as none, which equals no ClassName, so the record is refused as
// one without a class.
std::optional<std::string> ClassTag(Value value) {
    const auto tag = value.Find(ClassMember);
    if (!tag || tag->Type() != Kind::Text) return std::nullopt;
    return tag->NumberOrText();
}

std::optional<Value> FindKey(Value object, std::string_view key, const std::vector<std::string_view>& keys,
                             const Reader& reader) {
    if (auto exact = object.Find(key)) return exact;
    if (!reader.IgnoreCase()) return std::nullopt;
    for (std::size_t i = 0; i < object.Size(); ++i) {
        const auto [name, value] = object.Member(i);
        if (!EqualIgnoringCase(name, key)) continue;
        // If a record has fields "id" and "ID" and the message holds only "ID", the lookup for
        // "id" must not take it, or both fields would get the same value. Otherwise the first
        // match in the object's order is used.
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) return value;
    }
    return std::nullopt;
}

}  // namespace Quimbel::Json

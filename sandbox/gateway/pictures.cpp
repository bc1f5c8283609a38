// The pictures that the gateway serves, written here as SVG: the lottery's background and a face
// for each computer player that has a picture.
#include <charconv>
#include <string>
#include <string_view>

#include "sandbox/gateway/gateway.h"

namespace Quimbel::Sandbox {
namespace {

// Face takes k modulo 8 as the index into this list, so the list and that 8 have to change
// together.
constexpr const char* Grounds[] = {"#2f9e6e", "#d8732f", "#3f6fd8", "#b03fd8",
                                   "#d83f5a", "#2fb8c8", "#8a9e2f", "#d8b02f"};

// k must not be negative, since its remainder could then index before the list; Picture turns such
// names away first.
std::string Face(int k) {
    const std::string ground = Grounds[k % 8];
    // Every other face is drawn wider than high, as pictures from the networks often are.
    const bool wide = k % 2 == 1;
    // Both boxes are centred on x = 60, where the face is: the wide one runs from -20 to 140, the
    // other from 0 to 120. One drawing therefore serves both.
    const std::string size = wide ? R"(width="160" height="120" viewBox="-20 0 160 120")"
                                  : R"(width="120" height="120" viewBox="0 0 120 120")";
    return R"(<svg xmlns="http://www.w3.org/2000/svg" )" + size +
           R"(><rect x="-20" width="160" height="120" fill=")" + ground +
           R"("/><circle cx="60" cy="64" r="40" fill="#ffd9a8"/><circle cx="46" cy="56" r="6" fill="#2a1a10"/>)"
           R"(<circle cx="74" cy="56" r="6" fill="#2a1a10"/><path d="M42 78 Q60 94 78 78" stroke="#2a1a10")"
           R"( stroke-width="5" fill="none" stroke-linecap="round"/><path d="M22 46 Q60 0 98 46 Q60 30 22 46Z")"
           R"( fill="#5a3208"/></svg>)";
}

// The url(...) fills stand in single quotes because a double quote straight after the closing
// bracket would end the raw string.
constexpr const char* LotteryPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="400" viewBox="0 0 640 400"><defs>)"
    R"(<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3b1470"/>)"
    R"(<stop offset="1" stop-color="#160a2c"/></linearGradient><radialGradient id="s">)"
    R"(<stop offset="0" stop-color="#ffd24a" stop-opacity="0.6"/><stop offset="1" stop-color="#ffd24a")"
    R"( stop-opacity="0"/></radialGradient></defs><rect width="640" height="400" fill='url(#g)'/>)"
    R"(<circle cx="320" cy="170" r="220" fill='url(#s)'/><g fill="#ffd24a" opacity="0.5">)"
    R"(<circle cx="80" cy="60" r="6"/><circle cx="560" cy="80" r="8"/><circle cx="120" cy="320" r="5"/>)"
    R"(<circle cx="520" cy="330" r="7"/><circle cx="320" cy="40" r="4"/></g></svg>)";

}  // namespace

std::string Picture(std::string_view name) {
    if (name == "lottery.svg") return LotteryPicture;
    if (!name.starts_with("player-") || !name.ends_with(".svg")) return {};
    // 7 is the length of "player-" and 11 adds that of ".svg". The two can't overlap, so the
    // subtraction never wraps: "player-12.svg" has 13 characters, which leaves the 2 of "12".
    const std::string_view digits = name.substr(7, name.size() - 11);
    int k = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), k);
    // No digits, or a number too big for an int, sets the error; "12a" stops before its end; "-3"
    // parses but is below zero.
    if (error != std::errc() || end != digits.data() + digits.size() || k < 0) return {};
    return Face(k);
}

}  // namespace Quimbel::Sandbox

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

// Reading and writing JSON text so that numbers keep the digits they were written with: both
// servers send prices such as 4.50 whose scale matters. Shared by the game-server library and the
// records' reader.
namespace Quimbel::JsonText {

using Tree = nlohmann::ordered_json;

// What a text may cost before it is read at all.
struct Limits {
    std::size_t MaxBytes = 1 << 20;
    int MaxDepth = 32;
};

// Reads one JSON value: no more than `limits` allow, valid UTF-8 only, nothing after it. A number with
// a fraction or an exponent is kept as its digits (see IsKeptNumber). On failure gives false and says
// why in `error`, without quoting the text, which may hold a credential.
bool Parse(std::string_view text, Tree& out, std::string& error, const Limits& limits = {});

// Compact text; numbers read by Parse come out as they were written.
std::string Dump(const Tree& node);

// A number that Parse kept as its digits, and those digits.
bool IsKeptNumber(const Tree& node);
std::string KeptDigits(const Tree& node);

}  // namespace Quimbel::JsonText

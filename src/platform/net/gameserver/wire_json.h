#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/base/json_text.h"

// The JSON of the game server's messages, for the client library's own sources only.
namespace Quimbel::Net::Wire {

using Tree = JsonText::Tree;

// What one message may cost before it is read at all.
inline constexpr std::size_t MaxBytes = 1 << 20;
inline constexpr int MaxDepth = 32;

// Reads one message: at most MaxBytes, nested at most MaxDepth, valid UTF-8, one value. A number with
// a fraction keeps the digits it was written with. On failure gives false and says why in `error`.
bool Parse(std::string_view text, Tree& out, std::string& error);
// Compact text; numbers read by Parse keep their digits.
std::string Dump(const Tree& node);

// Typed reads that give the fallback for a missing member or one of another type.
std::string TextOf(const Tree& node, std::string_view key, std::string fallback = {});
long long IntegerOf(const Tree& node, std::string_view key, long long fallback = 0);
const Tree* MemberOf(const Tree& node, std::string_view key);

}  // namespace Quimbel::Net::Wire

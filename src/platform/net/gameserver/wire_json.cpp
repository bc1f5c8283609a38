/*
 * Binds the shared JSON text routines to this wire's limits, and routes the typed reads through
 * one member lookup, so a node that is no object reads like one without the member.
 */
#include "platform/net/gameserver/wire_json.h"

#include <nlohmann/json.hpp>

namespace Quimbel::Net::Wire {

bool Parse(std::string_view text, Tree& out, std::string& error) {
    return JsonText::Parse(text, out, error, {.MaxBytes = MaxBytes, .MaxDepth = MaxDepth});
}

std::string Dump(const Tree& node) {
    return JsonText::Dump(node);
}

const Tree* MemberOf(const Tree& node, std::string_view key) {
    if (!node.is_object()) return nullptr;
    const auto found = node.find(key);
    // The pointer looks into the node's own tree and holds only while that tree stays unchanged.
    return found == node.end() ? nullptr : &*found;
}

std::string TextOf(const Tree& node, std::string_view key, std::string fallback) {
    const Tree* member = MemberOf(node, key);
    return member && member->is_string() ? member->get<std::string>() : fallback;
}

long long IntegerOf(const Tree& node, std::string_view key, long long fallback) {
    const Tree* member = MemberOf(node, key);
    return member && member->is_number_integer() ? member->get<long long>() : fallback;
}

}  // namespace Quimbel::Net::Wire

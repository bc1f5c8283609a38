#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/base/enum_name.h"

namespace Quimbel {

class EnumExtensions {
public:
    // A 32-bit hash of each member's name, the members ordered by value. The hash is FNV-1a: any
    // stable hash of the name serves, since these only key animator parameters made the same way.
    template <DescribedEnum E>
    static std::vector<int> GetHashes() {
        std::vector<E> members = EnumValues<E>();
        std::stable_sort(members.begin(), members.end());
        std::vector<int> hashes;
        for (const E member : members) hashes.push_back(Hash(EnumName(member)));
        return hashes;
    }

    static int Hash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        return static_cast<int>(hash);
    }
};

}  // namespace Quimbel

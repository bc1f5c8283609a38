/*
 * Finds a machine's win sounds by name and its reel symbols by name or ordinal. The first symbol
 * lookup runs Build, which cleans Sprites and numbers what is left. Sprites must be filled before
 * then, as Build does not run again and a symbol added later cannot be found by name.
 */
#include "slots/machine/machine_data.h"

#include <fmt/format.h>

#include "core/helpers/log_helper.h"

namespace Quimbel {

ClipRef MachineAudioData::GetSymbolSoundByName(const std::string& name) const {
    for (const ClipRef& clip : SymbolWin) {
        if (clip && clip->Name == name) return clip;
    }
    return nullptr;
}

// Bad entries go once, so that ordinals count only the valid, first-seen symbols.
void SpriteResources::Build() {
    std::vector<std::optional<SymbolSprite>> kept;
    // An empty map already marks the list as built, even if no symbol survives.
    _keys.emplace();
    for (std::size_t i = 0; i < Sprites.size(); ++i) {
        if (!Sprites[i] || Sprites[i]->Name.empty()) {
            LogHelper::Error(fmt::format("Invalid item #{}", i), "SpriteResources");
        } else if (_keys->contains(Sprites[i]->Name)) {
            LogHelper::Error(fmt::format("Repeted item #{}", i), "SpriteResources");
        } else {
            // The ordinal is the place in the cleaned list: from A, an empty slot, A, B come A = 0
            // and B = 1.
            _keys->emplace(Sprites[i]->Name, static_cast<std::int32_t>(kept.size()));
            kept.push_back(Sprites[i]);
        }
    }
    Sprites = std::move(kept);
}

std::int32_t SpriteResources::GetOrdinal(const std::string& name) {
    if (!_keys) Build();
    const auto found = _keys->find(name);
    if (found != _keys->end()) return found->second;
    LogHelper::Error("Sprite not found: " + name, "SpriteResources");
    return -1;
}

const std::string& SpriteResources::GetOrdinalName(std::int32_t ordinal) {
    // A static string, so that the returned reference stays valid for an unknown ordinal.
    static const std::string none;
    const SymbolSprite* sprite = Get(ordinal);
    return sprite ? sprite->Name : none;
}

const SymbolSprite* SpriteResources::Get(std::int32_t ordinal) {
    if (!_keys) Build();
    // The -1 that GetOrdinal gives for an unknown name ends here as null.
    if (ordinal < 0 || ordinal >= static_cast<std::int32_t>(Sprites.size())) return nullptr;
    return &*Sprites[ordinal];
}

std::int32_t SpriteResources::Count() {
    if (!_keys) Build();
    return static_cast<std::int32_t>(Sprites.size());
}

}  // namespace Quimbel

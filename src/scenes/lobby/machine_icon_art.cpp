/*
 * Supplies the table of machine pictures that BuildMachineGrid gives to the lobby, each with a
 * backdrop drawn from its own two colours.
 */
#include "lobby/lobby_screen.h"
#include "scenes/kit/svg.h"
#include "scenes/lobby/lobby_scene.h"

namespace Quimbel {
namespace {

// The light colour glows in the centre and the dark one lies at the edge. The title is passed
// second but stored last, so keep the two orders apart when adding a field.
LobbyIconArt Art(std::string name, std::string title, std::string symbol, std::string accent,
                 std::uint32_t light, std::uint32_t dark, unsigned seed) {
    return {std::move(name),
            Sprite::Document(Svg::Backdrop({218, 218}, Color::Hex(light), Color::Hex(dark),
                                           Color::Hex(0xffffff, 0.22f), seed)),
            std::move(symbol), std::move(accent), std::move(title)};
}

}  // namespace

// One palette per machine, the colours of its own screen.
std::vector<LobbyIconArt> MachineIconArt() {
    // A new machine needs a line here whose key is its full name with the "Machine" prefix.
    return {
        Art("MachineTreasureCove", "Treasure Cove", "🏴‍☠️", "🦜", 0x5cc8ff, 0x1256b0, 1),
        Art("MachineDragonPeak", "Dragon Peak", "🐉", "🔥", 0xff6f6f, 0xa3123c, 2),
        Art("MachineLuckyFruits", "Lucky Fruits", "🍒", "🔔", 0x9ce65a, 0x2a8f1c, 3),
        Art("MachineGhostManor", "Ghost Manor", "👻", "🕯️", 0xa58cff, 0x4326b0, 4),
        Art("MachineFrozenFortune", "Frozen Fortune", "🐧", "❄️", 0xd4f2ff, 0x4fa6e0, 5),
        Art("MachineMoonRocket", "Moon Rocket", "🚀", "🪐", 0x4b3fae, 0x130c3e, 6),
        Art("MachineJungleJewels", "Jungle Jewels", "💎", "🐒", 0x66e6b8, 0x127e62, 7),
        Art("MachineRoyalRiches", "Royal Riches", "👑", "🏰", 0xffa6da, 0xbf3a8c, 8),
    };
}

}  // namespace Quimbel

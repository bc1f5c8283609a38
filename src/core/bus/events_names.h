#pragma once

#include <string_view>

namespace Quimbel {

// The names of data changes, status and room events on the bus, with the payload each carries.
struct EventsNames {
    static constexpr std::string_view BalanceEvent = "UserDataManager/Balance";  // double
    static constexpr std::string_view LevelEvent = "UserDataManager/Level";      // int64
    static constexpr std::string_view ExperiencePercentageEvent =
        "UserDataManager/ExperiencePercentage";                                        // float
    static constexpr std::string_view ExperienceEvent = "UserDataManager/Experience";  // int64
    static constexpr std::string_view LuckyCoinsEvent = "UserDataManager/LuckyCoins";  // double
    // The picture's address as a text, or the loaded picture; none when it is cleared.
    static constexpr std::string_view UserImageUrlEvent = "UserDataManager/UserImageUrl";
    static constexpr std::string_view UsernameEvent = "UserDataManager/Username";
    static constexpr std::string_view HourlyBonusEvent = "UserDataManager/HourlyBonus";  // int, the index
    // Ends in a lower-case "event", as its listeners spell it. Float, seconds.
    static constexpr std::string_view HourlyBonusCountdownEvent = "UserDataManager/HourlyBonusCountdownevent";
    static constexpr std::string_view EffectsMuteStatus = "EffectsMuteStatus";  // bool: the volume is 0
    static constexpr std::string_view MusicMuteStatus = "MusicMuteStatus";      // bool: the volume is 0
    static constexpr std::string_view TopBarShowBonus = "TopBarShowBonus";      // bool
    static constexpr std::string_view CloseSettings = "CloseSettings";          // bool (false)
    static constexpr std::string_view InitalizedEvent = "InitEvent";            // bool, the new value
    static constexpr std::string_view ShowWinningLines = "ShowWinningLines";
    static constexpr std::string_view RoomChangeEvent = "RoomChangeEvent";
    static constexpr std::string_view RoomBonusCounterChangeEvent = "RoomBonusCounterChangeEvent";
    static constexpr std::string_view SpinReceivedEvent = "SpinReceivedEvent";
    // A message of the game server that could not be read, so that its command is not known; the
    // text says why.
    static constexpr std::string_view UnreadableServerMessage = "UnreadableServerMessage";
};

}  // namespace Quimbel

#pragma once

#include <boost/describe/enum.hpp>

namespace Quimbel {

// The screens. A member's name is the address of its scene, except Login, the scene built in at index 0.
enum class eScreenType {
    Login = 0,
    Lobby = 1,
    Dialog = 2,
    Preloader = 3,
    FireWheel = 4,
    DailyWheel = 5,
    GemClubLobby = 6,
    GemClubBonusGame = 7,
    Zelvo_VevovAzezuvi = 8,
};
BOOST_DESCRIBE_ENUM(eScreenType, Login, Lobby, Dialog, Preloader, FireWheel, DailyWheel, GemClubLobby,
                    GemClubBonusGame, Zelvo_VevovAzezuvi)

// Where the player is, for the navigation commands and the views that depend on it.
struct ScreensAndDialogsModel {
    bool IsSettingsOpen = false;  // the lobby's settings window is open
    bool IsInMachine = false;     // a machine screen is (being) shown
    bool IsInLobby = false;
    bool IsInZelvo = false;        // the TV-style room
    bool IsInGemClub = false;      // the VIP club's lobby
    bool IsBlockedToExit = false;  // "back" must not close the current dialog
};

}  // namespace Quimbel

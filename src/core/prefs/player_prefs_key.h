/*
 * Names the persisted preferences and describes them to Boost.Describe, so that a member's name
 * can be found from its value at run time.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace Quimbel {

// The persisted preferences. Each is stored under its member name, so a member is never renamed.
enum class PlayerPrefsKey {
    // PlayerPrefsHelper stores no numbers, only names.
    FacebookToken = 0,
    FacebookID = 1,
    ServerToken = 2,
    ServerUsername = 3,
    ServerPassword = 4,
    MusicVolume = 5,
    EffectsVolume = 6,
    PrivacyApproved = 7,
    LoadedMachines = 8,
    LoadedBonusScene = 9,
    LoadedGemClubScene = 10,
    SpinCounter = 11,
    SpinCounterDate = 12,
    LoginDayCounter = 13,
    GemClubFirstTimer = 14,
    SeenZelvoTutorial = 15,
    LoggedToFacebook = 16,
    LoggedToApple = 17,
    AppleId = 18,
    // The one key for which PlayerPrefsHelper::IsSecret holds, which sends it to the owner-only
    // store.
    AppleToken = 19,
    FirstLogIn = 20,
    FirstTimeDeposit = 21,
    PurchaseRecoveryMade = 22,
    PurchaseGeneratedKey = 23,
    PurchaseTransactionID = 24,
    PurchaseProof = 25,
    PurchaseProductID = 26,
    ServerEnvironment = 27,
};
// Boost.Describe knows just the members listed here, so a new key has to be added to this list as
// well as to the enum.
BOOST_DESCRIBE_ENUM(PlayerPrefsKey, FacebookToken, FacebookID, ServerToken, ServerUsername, ServerPassword,
                    MusicVolume, EffectsVolume, PrivacyApproved, LoadedMachines, LoadedBonusScene,
                    LoadedGemClubScene, SpinCounter, SpinCounterDate, LoginDayCounter, GemClubFirstTimer,
                    SeenZelvoTutorial, LoggedToFacebook, LoggedToApple, AppleId, AppleToken, FirstLogIn,
                    FirstTimeDeposit, PurchaseRecoveryMade, PurchaseGeneratedKey, PurchaseTransactionID,
                    PurchaseProof, PurchaseProductID, ServerEnvironment)

}  // namespace Quimbel

/*
 * Builds the analytics names at compile time and offers them as string views. A literal given as a
 * template argument becomes a FixedText, PrefixedText copies the platform prefix and that suffix
 * into one static array, and the AnalyticsConsts members are views of such arrays. No text is
 * allocated or joined at run time, and the views stay valid for the whole program because the
 * arrays have static storage. A new name needs only its suffix here, since the prefix comes from
 * one constant and changing that changes every joined text.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace Quimbel {

namespace Detail {

// Kept as a char array and not a pointer, so that sizeof can measure it: 14 characters plus the
// closing zero make 15.
inline constexpr char AnalyticsPlatformPrefix[] = "UNITY_ANDROID_";

// Lets a string literal serve as a template argument, which a plain pointer to a literal cannot
// do. Chars must stay public, since a class type used this way may have only public members. N is
// deduced from the literal and counts its closing zero, so "APP_INIT" gives N = 9.
template <std::size_t N>
struct FixedText {
    // Must stay implicit: the literal in PrefixedText<"APP_INIT"> is converted through this
    // constructor, and an explicit one would not be considered.
    consteval FixedText(const char (&text)[N]) {
        for (std::size_t i = 0; i < N; ++i) Chars[i] = text[i];
    }
    char Chars[N]{};
};

// The platform prefix and a suffix joined at compile time, so that the texts exist before any
// static initialiser can read them.
template <FixedText Suffix>
struct PrefixedText {
    static constexpr std::size_t PrefixSize = sizeof(AnalyticsPlatformPrefix) - 1;
    // Leaves out the closing zero of the suffix, as PrefixSize does for the prefix. "APP_INIT"
    // gives 14 + 9 - 1 = 22, and an empty suffix would give the 14 of the prefix alone.
    static constexpr std::size_t Size = PrefixSize + sizeof(Suffix.Chars) - 1;
    static constexpr std::array<char, Size> Chars = [] {
        std::array<char, Size> chars{};
        for (std::size_t i = 0; i < PrefixSize; ++i) chars[i] = AnalyticsPlatformPrefix[i];
        // The index runs on from the prefix and is shifted back for the suffix. With "APP_INIT", i
        // = 14 takes the first letter, i = 21 takes the last, and the zero at suffix index 8 is
        // not copied.
        for (std::size_t i = PrefixSize; i < Size; ++i) chars[i] = Suffix.Chars[i - PrefixSize];
        return chars;
    }();
    // The size is given because Chars has no closing zero, so a length search from the pointer
    // would run past the array. For the same reason Text.data() must not be handed to a function
    // that expects a C string.
    static constexpr std::string_view Text{Chars.data(), Size};
};

}  // namespace Detail

// The names of analytics events and their common triggers, as they go over the wire: the platform
// prefix followed by a fixed upper-case suffix.
struct AnalyticsConsts {
    static constexpr std::string_view PlatformPrefix = Detail::AnalyticsPlatformPrefix;

    // Not equal to NotificationNames::AppInit, which is the bare "APP_INIT" of the bus; this one
    // reads "UNITY_ANDROID_APP_INIT".
    static constexpr std::string_view AppInit = Detail::PrefixedText<"APP_INIT">::Text;
    static constexpr std::string_view SfsLogin = Detail::PrefixedText<"SFS_LOGIN">::Text;
    static constexpr std::string_view WebLogin = Detail::PrefixedText<"WEB_LOGIN">::Text;
    static constexpr std::string_view ShowLobby = Detail::PrefixedText<"SHOW_LOBBY">::Text;
    static constexpr std::string_view PromotionsLoaded = Detail::PrefixedText<"PROMOTIONS_LOADED">::Text;
    static constexpr std::string_view TrackAppsflyerEvent = Detail::PrefixedText<"TRACK_APPSFLYER">::Text;
    static constexpr std::string_view ReportUser = Detail::PrefixedText<"REPORT_USER">::Text;
    static constexpr std::string_view ShowPlayerProfile = Detail::PrefixedText<"SHOW_PLAYER_PROFILE">::Text;
    static constexpr std::string_view PlayerProfileVIP = Detail::PrefixedText<"PLAYER_PROFILE_VIP">::Text;
    static constexpr std::string_view PlayerProfileSHOP = Detail::PrefixedText<"PLAYER_PROFILE_SHOP">::Text;
    static constexpr std::string_view ErrorFacebookLogin = Detail::PrefixedText<"ERROR_FACEBOOK_LOGIN">::Text;
    // The prefix does not depend on the suffix, so this goes out as
    // "UNITY_ANDROID_APPLE_SIGN_IN_ERROR".
    static constexpr std::string_view spr_AppleSignInError =
        Detail::PrefixedText<"APPLE_SIGN_IN_ERROR">::Text;
    static constexpr std::string_view ErrorGoBackCommand = Detail::PrefixedText<"ERROR_GO_BACK">::Text;
    static constexpr std::string_view ErrorApiLogin = Detail::PrefixedText<"ERROR_API_LOGIN">::Text;
    // Differs from ErrorApiGetPromotions only by the "API_" in the text. Both have the same type,
    // so the compiler does not notice if one is used for the other.
    static constexpr std::string_view ErrorGetPromotions = Detail::PrefixedText<"ERROR_GET_PROMOTIONS">::Text;
    static constexpr std::string_view ErrorGetMachinesList =
        Detail::PrefixedText<"ERROR_GET_MACHINES_LIST">::Text;
    static constexpr std::string_view ErrorGetGemClub = Detail::PrefixedText<"ERROR_GET_GEM_CLUB">::Text;
    static constexpr std::string_view ErrorGetWhatsHot = Detail::PrefixedText<"ERROR_GET_WHATS_HOT">::Text;
    static constexpr std::string_view ErrorCollectGemClubBonusGame =
        Detail::PrefixedText<"ERROR_COLLECT_GEM_CLUB_BONUS_GAME">::Text;
    static constexpr std::string_view ErrorGetStore = Detail::PrefixedText<"ERROR_GET_STORE">::Text;
    static constexpr std::string_view BranchLinkError = Detail::PrefixedText<"BRANCH_LINK_ERROR">::Text;
    static constexpr std::string_view AppUnderMaintenaneace =
        Detail::PrefixedText<"APP_UNDER_MAINTENANCE">::Text;
    static constexpr std::string_view ErrorDialog = Detail::PrefixedText<"ERROR_DIALOG">::Text;
    static constexpr std::string_view UserSpin = Detail::PrefixedText<"USER_SPIN">::Text;
    static constexpr std::string_view UserStop = Detail::PrefixedText<"USER_STOP">::Text;
    static constexpr std::string_view PromoBoxBannerLoaded =
        Detail::PrefixedText<"PROMO_BOX_BANNER_LOADED">::Text;
    static constexpr std::string_view PromoBoxBannerClicked =
        Detail::PrefixedText<"PROMO_BOX_BANNER_CLICKED">::Text;
    static constexpr std::string_view ErrorGetLobbyPromoBox =
        Detail::PrefixedText<"ERROR_GET_LOBBY_PROMO_BOX">::Text;
    // The text is shorter than the member name and has no word for the impression, so search
    // reports for the text.
    static constexpr std::string_view ScratchCardImpression = Detail::PrefixedText<"SCRATCH_CARD">::Text;
    static constexpr std::string_view ErrorApiNewLogin = Detail::PrefixedText<"ERROR_API_NEW_LOGIN">::Text;
    static constexpr std::string_view ErrorApiCollectDailyWheelReward =
        Detail::PrefixedText<"ERROR_API_COLLECT_DAILY_WHEEL_REWARD">::Text;
    static constexpr std::string_view ErrorApiCollectFireWheelReward =
        Detail::PrefixedText<"ERROR_API_COLLECT_FIRE_WHEEL_REWARD">::Text;
    static constexpr std::string_view ErrorApiGetBingoBonus =
        Detail::PrefixedText<"ERROR_API_GET_BINGO_BONUS">::Text;
    static constexpr std::string_view ErrorSpecialOfferBonusRequestCommand =
        Detail::PrefixedText<"ERROR_SPECIAL_OFFER_BONUS_REQUEST_COMMAND">::Text;
    static constexpr std::string_view ErrorApiGetNewToken =
        Detail::PrefixedText<"ERROR_API_GET_NEW_TOKEN">::Text;
    static constexpr std::string_view ErrorApiGetStoreData =
        Detail::PrefixedText<"ERROR_API_GET_STORE_DATA">::Text;
    static constexpr std::string_view ErrorApiCollectSpecialOfferBonus =
        Detail::PrefixedText<"ERROR_API_COLLECT_SPECIAL_OFFER_BONUS">::Text;
    static constexpr std::string_view ErrorApiCollectGemClubBonusGame =
        Detail::PrefixedText<"ERROR_API_COLLECT_GEM_CLUB_BONUS_GAME">::Text;
    // The longest text here: 14 characters of prefix and 49 of suffix make 63. It is a separate
    // name from ErrorCollectGemClubBonusGame and ErrorApiCollectGemClubBonusGame.
    static constexpr std::string_view ErrorCollectGemClubBonusGameRequestCommand =
        Detail::PrefixedText<"ERROR_COLLECT_GEM_CLUB_BONUS_GAME_REQUEST_COMMAND">::Text;
    static constexpr std::string_view ErrorApiCollectSmartBonusLink =
        Detail::PrefixedText<"ERROR_API_COLLECT_SMART_BONUS_LINK">::Text;
    static constexpr std::string_view ErrorApiGetFireWheelResult =
        Detail::PrefixedText<"ERROR_API_GET_FIRE_WHEEL_RESULT">::Text;
    static constexpr std::string_view ErrorApiGetPromotions =
        Detail::PrefixedText<"ERROR_API_GET_PROMOTIONS">::Text;
    static constexpr std::string_view ErrorVerifyPaymentAndroid =
        Detail::PrefixedText<"ERROR_VERIFY_PAYMENT_ANDROID">::Text;
    static constexpr std::string_view ErrorVerifyPaymentIphone =
        Detail::PrefixedText<"ERROR_VERIFY_PAYMENT_IPHONE">::Text;
    static constexpr std::string_view ErrorGetUserImage = Detail::PrefixedText<"ERROR_GET_USER_IMAGE">::Text;
    static constexpr std::string_view ErrorGetUserImageSize =
        Detail::PrefixedText<"ERROR_GET_USER_IMAGE">::Text;
    static constexpr std::string_view ErrorSpinTimeout = Detail::PrefixedText<"ERROR_SPIN_TIMEOUT">::Text;
    static constexpr std::string_view ErrorUnknownEmoji = Detail::PrefixedText<"ERROR_UNKNOWN_EMOJI">::Text;
    static constexpr std::string_view ErrorNoAvailableSeats =
        Detail::PrefixedText<"ERROR_NO_AVAILABLE_SEATS">::Text;
    // The word "Event" of the member name is not in the text.
    static constexpr std::string_view LogzIOEventError = Detail::PrefixedText<"LOGZ_IO_ERROR">::Text;
    static constexpr std::string_view ZelvoSelect = Detail::PrefixedText<"ZELVO_SELECT">::Text;
    static constexpr std::string_view ZelvoAdd = Detail::PrefixedText<"ZELVO_ADD">::Text;
    static constexpr std::string_view ZelvoRemove = Detail::PrefixedText<"ZELVO_REMOVE">::Text;
    static constexpr std::string_view ZelvoStart = Detail::PrefixedText<"ZELVO_START">::Text;
    static constexpr std::string_view ZelvoMultiselect = Detail::PrefixedText<"ZELVO_MULTISELECT">::Text;
};

}  // namespace Quimbel

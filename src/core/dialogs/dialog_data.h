#pragma once

#include <boost/describe/enum.hpp>
#include <chrono>
#include <memory>

namespace Quimbel {

// A higher value is shown first.
enum class Priority { Low = 0, Normal = 1, High = 2, VeryHigh = 3 };
BOOST_DESCRIBE_ENUM(Priority, Low, Normal, High, VeryHigh)

// UI: the template is made on the dialog canvas. Scene: the dialog scene replaces the loaded ones.
enum class DialogType { UI = 0, Scene = 1 };
BOOST_DESCRIBE_ENUM(DialogType, UI, Scene)

// The kinds of dialog; member M is shown by the template "MDialog".
enum class DialogViewType {
    Loading,
    Error,
    Message,
    TestScreen,
    Generic,
    Logout,
    CoinStore,
    BigWin,
    FreeSpinSummary,
    SpecialOfferSingle,
    SpecialOfferBlitz,
    SpecialOfferTriple,
    SpecialOfferBonus,
    Paytable,
    Privacy,
    QuitValidation,
    Support,
    GemClubVerification,
    GemClubWelcome,
    GemClubLobby,
    GemClubOnePackageOffer,
    BonusGameSummery,
    TournamentWin,
    StillPlaying,
    BetSelect,
    PersonalOffer,
    SmartLink,
    PlayerProfile,
    EmailSubscription,
    ReportUser,
    VoiceChatWelcome,
    VoiceChatConfirmation,
    Info,
    ZedarizUrazeVuzoInfo,
    RazuverirWelcome,
    RazuverirWin,
    RazuverirSummery,
    ZelvoTutorial,
    Jackpot,
    ScratchCard,
    ScratchCardSummary,
    LotteryInfo,
    WelcomeBack,
    Tooltip,
    ForceUpdate,
    UnderMaintenance,
    Kicked,
    Merge,
    Oops,
    Connection
};
BOOST_DESCRIBE_ENUM(DialogViewType, Loading, Error, Message, TestScreen, Generic, Logout, CoinStore, BigWin,
                    FreeSpinSummary, SpecialOfferSingle, SpecialOfferBlitz, SpecialOfferTriple,
                    SpecialOfferBonus, Paytable, Privacy, QuitValidation, Support, GemClubVerification,
                    GemClubWelcome, GemClubLobby, GemClubOnePackageOffer, BonusGameSummery, TournamentWin,
                    StillPlaying, BetSelect, PersonalOffer, SmartLink, PlayerProfile, EmailSubscription,
                    ReportUser, VoiceChatWelcome, VoiceChatConfirmation, Info, ZedarizUrazeVuzoInfo,
                    RazuverirWelcome, RazuverirWin, RazuverirSummery, ZelvoTutorial, Jackpot, ScratchCard,
                    ScratchCardSummary, LotteryInfo, WelcomeBack, Tooltip, ForceUpdate, UnderMaintenance,
                    Kicked, Merge, Oops, Connection)

// The request of a dialog. Requests are compared by identity: two with equal fields are two requests.
class BaseDialogData : public std::enable_shared_from_this<BaseDialogData> {
public:
    using Clock = std::chrono::system_clock;

    BaseDialogData(Quimbel::DialogViewType view, Quimbel::Priority priority, Quimbel::DialogType type);
    virtual ~BaseDialogData() = default;

    Quimbel::Priority Priority;
    Quimbel::DialogType Type;
    Quimbel::DialogViewType View;
    Clock::time_point CreationTime;
    // A notice about the connection, which the player must see after the logout it may lead to; a
    // logout drops every other request still waiting, as they act for the session that ends.
    bool OutlivesLogout = false;

    // Queues this request on the dialog manager.
    void Show();
};

// Makes a request owned the way the dialog queue holds them.
template <class T, class... Args>
std::shared_ptr<T> MakeDialog(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace Quimbel

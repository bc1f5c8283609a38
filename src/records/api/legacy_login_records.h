/*
 * Declares plain data records plus one operation, which derives a login request's Token from its
 * ID. Each record is followed by a Boost.Describe list of its members, and some also hold a table
 * pairing member names with JSON keys. The smaller records come first because the request and the
 * response hold them by value inside optionals and vectors, which need the complete type. A change
 * to a member has to be carried through to its list and its table.
 */
#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/json/json_value.h"
#include "records/json/record_traits.h"
#include "records/login_type.h"

// The records of an earlier login protocol. Only the request is still used, to make the guest token
// that the guest login sends as its credential; the rest are data types that nothing sends or reads.
namespace Quimbel::Api::OldServer {

struct Device {
    // The numbers start at 0, so a density that was never set looks the same as a density of 0.
    // Name is optional and does keep that difference.
    std::int32_t Density = 0;
    std::int32_t DensityDpi = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Size = 0;
    std::optional<std::string> Name;
    std::int32_t Scale = 0;

    // The first text of each pair repeats a member's name as a plain string, so the compiler does
    // not catch a rename that misses this table.
    static constexpr Json::JsonKey JsonKeys[] = {{"Density", "density"}, {"DensityDpi", "densityDpi"},
                                                 {"Width", "width"},     {"Height", "height"},
                                                 {"Size", "size"},       {"Name", "name"},
                                                 {"Scale", "scale"}};
};
// The empty parentheses say that the record has no base. A member missing from the last list is
// invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(Device, (), (Density, DensityDpi, Width, Height, Size, Name, Scale))

struct OldLoginRequest {
    std::optional<std::string> PackageName;
    std::optional<std::string> NotificationCode;
    // The type is qualified because the member has the same name and hides it inside this struct.
    std::optional<OldServer::Device> Device;
    std::optional<std::string> Gender;
    ::Quimbel::LoginType LoginType{};
    std::optional<std::string> GameVersion;
    std::optional<std::string> ID;  // the device id for a guest
    std::optional<std::string> AID;
    std::optional<std::string> Referal;
    std::optional<std::string> Email;
    // CreateGuestToken overwrites this from the ID of that moment. Set ID first, and call it again
    // after changing ID, since nothing else here keeps the two in step.
    std::optional<std::string> Token;
    std::optional<std::string> Birthday;

    // Sets Token to the guest token of ID: the lower-case hexadecimal MD5 of the UTF-8 bytes of the
    // build's leading text, ID and its trailing text. The token is a credential: never log it.
    void CreateGuestToken();

    // Some keys differ wholly from the member names: LoginType pairs with "n", GameVersion with
    // "v" and Referal with "_ref".
    static constexpr Json::JsonKey JsonKeys[] = {{"PackageName", "package_name"},
                                                 {"NotificationCode", "notification_code"},
                                                 {"Device", "device"},
                                                 {"Gender", "gender"},
                                                 {"LoginType", "n"},
                                                 {"GameVersion", "v"},
                                                 {"ID", "id"},
                                                 {"AID", "aid"},
                                                 {"Referal", "_ref"},
                                                 {"Email", "email"},
                                                 {"Token", "token"},
                                                 {"Birthday", "birthday"}};
};
BOOST_DESCRIBE_STRUCT(OldLoginRequest, (),
                      (PackageName, NotificationCode, Device, Gender, LoginType, GameVersion, ID, AID,
                       Referal, Email, Token, Birthday))

struct Mixpanel {
    // This record has no key table, so the member names are the only names it gives; renaming one
    // changes what the description reports.
    std::optional<std::string> player_Install_Time;
    std::int32_t player_Days_Played = 0;
    std::optional<std::string> gender;
    std::int32_t player_Days_Played_Streak = 0;
    std::optional<std::string> platform_Name;
    std::int32_t coins_Lucky_Coin_Balance = 0;
    std::int32_t player_Loyalty_Rank = 0;
    std::int32_t buyer = 0;
};
BOOST_DESCRIBE_STRUCT(Mixpanel, (),
                      (player_Install_Time, player_Days_Played, gender, player_Days_Played_Streak,
                       platform_Name, coins_Lucky_Coin_Balance, player_Loyalty_Rank, buyer))

struct Ff {
    std::int32_t max_amount = 0;
    std::int32_t watched_amount = 0;
    // Declared as a JsonAny, so the record itself fixes no type for the value.
    std::optional<Json::JsonAny> reset_time;
};
BOOST_DESCRIBE_STRUCT(Ff, (), (max_amount, watched_amount, reset_time))

struct Smart_Foxes {
    std::int32_t id = 0;
    std::optional<std::string> ip;
};
BOOST_DESCRIBE_STRUCT(Smart_Foxes, (), (id, ip))

struct Blue_Boxes {
    // Same shape as Smart_Foxes but a type of its own, so the two lists of the response cannot be
    // assigned to each other.
    std::int32_t id = 0;
    std::optional<std::string> ip;
};
BOOST_DESCRIBE_STRUCT(Blue_Boxes, (), (id, ip))

struct OldLoginResponse {
    std::int32_t droid_version = 0;
    // An absent list and an empty one are different states here; test the optional before walking
    // the vector.
    std::optional<std::vector<Mixpanel>> mixpanel;
    bool new_player = false;
    std::optional<std::string> cid;
    std::optional<std::string> csig;
    std::optional<std::string> ssig;
    bool update_available = false;
    std::optional<std::vector<Blue_Boxes>> blue_boxes;
    std::optional<std::vector<Smart_Foxes>> smart_foxes;
    bool maudau = false;
    std::int32_t kicked_others = 0;
    std::optional<std::string> did;
    std::optional<std::string> dsig;
    std::optional<Ff> ff;
    bool is_buyer = false;
    std::int32_t daily_bonus = 0;
    std::optional<std::string> Token;

    // Token is the only member with a pair; the others are already spelled in lower case.
    static constexpr Json::JsonKey JsonKeys[] = {{"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(OldLoginResponse, (),
                      (droid_version, mixpanel, new_player, cid, csig, ssig, update_available, blue_boxes,
                       smart_foxes, maudau, kicked_others, did, dsig, ff, is_buyer, daily_bonus, Token))

}  // namespace Quimbel::Api::OldServer

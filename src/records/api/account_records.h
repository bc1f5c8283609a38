#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

#include "records/api/base_response.h"
#include "records/json/record_traits.h"

// The gateway's login and account records.
namespace Quimbel::Api {

// The arguments of the gateway login; each goes out as a query key of its own, never as JSON.
struct ApiLoginRequest {
    std::optional<std::string> PackageName;      // "package_name"
    std::optional<std::string> AppVersion;       // "version"
    std::optional<std::string> Id;               // "id": the device id, or the social or Apple user id
    std::optional<std::string> Token;            // "token": the credential of the login path
    std::optional<std::string> LoginType;        // "login_type": "guest", "facebook" or "apple"
    std::optional<std::string> UrlParams;        // "url_params": a JSON object
    std::optional<std::string> AppName;          // "app_name"
    std::optional<std::string> CustomerName;     // "customer_name": from the Apple sign-in
    std::optional<std::string> OperationSystem;  // "operation_system"
};

// The arguments of the three promotions requests.
struct PromotionsRequest {
    std::optional<std::string> CustomerId;
    std::optional<std::string> GateToken;  // not sent: the session token is read when the request is built
    std::optional<std::string> OperationSystem;
    std::optional<std::string> Trigger;  // "login", "whatHot" or "gemClub"
};

// The gateway login's reply, and the record the client-log replies are read into.
struct LoginResponse : BaseResponse {
    std::optional<std::string> customer_id;
    std::optional<std::string> customer_signature;
    std::optional<std::string> support_token;
    bool is_new_user = false;
    std::optional<std::string> Type;  // "soft_update", "forced_update" or "gdpr"
    std::optional<std::string> Token_New;
    std::optional<std::string> Token;  // the session token
    std::optional<std::string> CustomerName;
    std::optional<std::string> DaysSinceInstall;
    std::optional<std::string> InitToken;
    std::optional<std::string> MaintenanaceMessage;
    bool MaintenanaceFlag = false;
    std::int32_t MaintenanaceTimeSec = 0;  // seconds until the estimated return
    std::int32_t AbTestGroup = 0;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Type", "type"},
        {"Token_New", "token"},
        {"Token", "gate_token"},
        {"CustomerName", "customer_name"},
        {"DaysSinceInstall", "days_since_install"},
        {"InitToken", "gate_init_token"},
        {"MaintenanaceMessage", "_maintenanceMessage"},
        {"MaintenanaceFlag", "_downForMaintenance"},
        {"MaintenanaceTimeSec", "_timeTillEstimatedReturn"},
        {"AbTestGroup", "ab_test_group"},
    };
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (BaseResponse),
                      (customer_id, customer_signature, support_token, is_new_user, Type, Token_New, Token,
                       CustomerName, DaysSinceInstall, InitToken, MaintenanaceMessage, MaintenanaceFlag,
                       MaintenanaceTimeSec, AbTestGroup))

// The reply of linking a social account; the client reads only the envelope.
struct MergeAccountsResponse : BaseResponse {
    bool Status = false;
    std::optional<std::string> Message;  // the merge's own, apart from the envelope's
    std::optional<std::string> MergeType;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"Status", "status"}, {"Message", "message"}, {"MergeType", "action_type"}};
};
BOOST_DESCRIBE_STRUCT(MergeAccountsResponse, (BaseResponse), (Status, Message, MergeType))

// The login message of the web build's hosting page.
struct WebGLLoginVO {
    std::optional<LoginResponse> LoginData;
};
BOOST_DESCRIBE_STRUCT(WebGLLoginVO, (), (LoginData))

// Records of the same family that nothing builds, sends or reads.
struct FacebookLoginResponce : BaseResponse {
    std::optional<std::string> customer_id;
    std::optional<std::string> customer_signature;
    std::optional<std::string> support_token;
};
BOOST_DESCRIBE_STRUCT(FacebookLoginResponce, (BaseResponse), (customer_id, customer_signature, support_token))

struct AuthorizationResponse {
    std::optional<std::string> Token;
    std::optional<std::string> Error;

    static constexpr Json::JsonKey JsonKeys[] = {{"Token", "_token"}, {"Error", "_tokenError"}};
};
BOOST_DESCRIBE_STRUCT(AuthorizationResponse, (), (Token, Error))

struct SpecialOfferBonusRequest {
    std::optional<std::string> RequestName;
    std::optional<std::string> CustomerId;
    std::optional<std::string> FeatureId;
    std::optional<std::string> Token;

    static constexpr Json::JsonKey JsonKeys[] = {
        {"RequestName", "request"}, {"CustomerId", "cid"}, {"FeatureId", "featureID"}, {"Token", "_token"}};
};
BOOST_DESCRIBE_STRUCT(SpecialOfferBonusRequest, (), (RequestName, CustomerId, FeatureId, Token))

struct NudgeVo {
    std::optional<std::string> TargetCmsID;
    std::optional<std::string> SenderCmsId;
    std::optional<std::string> SenderName;
};
BOOST_DESCRIBE_STRUCT(NudgeVo, (), (TargetCmsID, SenderCmsId, SenderName))

struct EliminationPlayerVo {
    std::optional<std::string> UserId;
    std::int32_t Position = 0;
    std::int32_t Points = 0;
    std::optional<std::string> UserImagePath;
};
BOOST_DESCRIBE_STRUCT(EliminationPlayerVo, (), (UserId, Position, Points, UserImagePath))

}  // namespace Quimbel::Api

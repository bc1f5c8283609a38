/*
 * Turns one HTTP request into one reply, with scripted faults laid over the result.
 * ParseGatewayRequest splits and decodes the raw request, Handle looks up a fault under the
 * operation's name, and Route picks the handler by method and path. A login comes first, because
 * it issues the token that Authorise later turns back into a customer; the client log and the
 * pictures need none. Promotions and accepted "request" operations answer with a token for the
 * next call. Accounts and balances belong to the world, while wheel draws, claims already made and
 * the maintenance notice are kept in the Gateway itself.
 */
#include "sandbox/gateway/gateway.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "sandbox/core/catalogue.h"
#include "sandbox/core/digest.h"
#include "sandbox/core/world.h"
#include "sandbox/game/game_server.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

// ClientLogLine drops the oldest lines beyond this many, so a long run cannot grow the log without
// limit.
constexpr std::size_t KeptClientLog = 200;

// Undoes form encoding: "+" becomes a space and "%2F" becomes "/". A "%" without two hex digits
// after it is copied as it stands, so "50%" comes out unchanged.
std::string Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            // The isxdigit tests above keep std::stoi from throwing here. Two characters are
            // skipped below and the loop's own step takes the third.
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Keeps the order and any repeated keys. "a=1&&b" gives ("a", "1") and ("b", ""): an empty part is
// skipped, and a part without "=" is a key with an empty value.
Fields Pairs(std::string_view text) {
    Fields fields;
    while (!text.empty()) {
        const auto end = std::min(text.find('&'), text.size());
        const auto part = text.substr(0, end);
        const auto equals = part.find('=');
        if (!part.empty()) {
            // The split comes before the decoding, so an encoded "&" or "=" stays inside its
            // value. Only the first "=" divides: "a=b=c" gives the value "b=c".
            fields.emplace_back(Decode(part.substr(0, equals)),
                                equals == std::string_view::npos ? "" : Decode(part.substr(equals + 1)));
        }
        // On the last part there is no "&" left to step over; removing more than the view holds
        // would be undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return fields;
}

GatewayReply Reply(int status, const json& body) {
    return {.Status = status, .Body = body.dump()};
}

GatewayReply Refuse(int status, const std::string& message) {
    return Reply(status, {{"message", message}});
}

}  // namespace

GatewayRequest ParseGatewayRequest(std::string method, std::string_view target, std::string_view body,
                                   std::string_view contentType) {
    GatewayRequest request{.Method = std::move(method)};
    const auto question = target.find('?');
    auto path = target.substr(0, question);
    while (path.starts_with('/')) path.remove_prefix(1);
    // Each segment is decoded on its own, so that an encoded "/" inside a customer id stays inside it.
    request.Path = std::string(path);
    if (question != std::string_view::npos) request.Query = Pairs(target.substr(question + 1));
    // With any other content type Form stays empty, so operations that look for their token there
    // are refused.
    if (contentType.starts_with("application/x-www-form-urlencoded")) request.Form = Pairs(body);
    return request;
}

Gateway::Gateway(World& world, const Catalogue& catalogue, GameServer& gameServer, Clock clock,
                 std::string guestPrefix, std::string guestSuffix)
    : _world(world),
      _catalogue(catalogue),
      _gameServer(gameServer),
      _clock(std::move(clock)),
      _guestPrefix(std::move(guestPrefix)),
      _guestSuffix(std::move(guestSuffix)) {}

Gateway::~Gateway() = default;

// The first of several equal keys wins. A missing key and an empty value both give an empty text,
// so callers cannot tell them apart.
std::string Gateway::Value(const Fields& fields, const std::string& key) const {
    const auto found = std::ranges::find(fields, key, &Fields::value_type::first);
    return found == fields.end() ? std::string() : found->second;
}

GatewayReply Gateway::Handle(const GatewayRequest& request) {
    std::string operation = OperationOf(request);
    const std::optional<Fault> fault = _faults.Next(operation);
    // A lost request never reaches Route, so it changes nothing: no credit, no login, no log line.
    if (fault && fault->What == Fault::Kind::Lost) return {.Scripted = Fault{.What = Fault::Kind::Drop}};
    GatewayReply reply = Route(request, operation);
    if (!fault) return reply;
    // From here on Route has already run. A malformed or failed answer hides a result that still
    // stands, so a client that repeats a collection may find it already made.
    if (fault->What == Fault::Kind::Malformed) {
        return {.Status = 200, .Body = "<html><body>Bad gateway</body></html>", .ContentType = "text/html"};
    }
    if (fault->What == Fault::Kind::ServerError)
        return {.Status = 500, .Body = R"({"message":"Internal server error."})"};
    reply.Scripted = fault;
    return reply;
}

// The operation's name as faults are scripted under it, before anything is done.
std::string Gateway::OperationOf(const GatewayRequest& request) const {
    const auto& path = request.Path;
    // These operations share one path, so the form's "request" field supplies the name, such as
    // "getStore".
    if (request.Method == "POST" && path == "request") return Value(request.Form, "request");
    if (path.starts_with("request/") && path.ends_with("/promotions")) return "promotions";
    return path;
}

GatewayReply Gateway::Route(const GatewayRequest& request, std::string& operation) {
    const auto& path = request.Path;
    if (request.Method == "GET" && (path == "login" || path == "clientLog")) {
        operation = path;
        return path == "login" ? Login(request) : ClientLogLine(request);
    }
    if (request.Method == "POST" && path == "assignProvider") {
        operation = path;
        return Merge(request);
    }
    if (request.Method == "POST" && path == "request") {
        operation = Value(request.Form, "request");
        return Operation(operation, request);
    }
    // request/<customer id>/<os>/promotions
    if (request.Method == "GET" && path.starts_with("request/") && path.ends_with("/promotions")) {
        // The first 8 characters are "request/". From "request/a%2Fb/ios/promotions" this leaves
        // "a%2Fb/ios/promotions"; the cut at the first "/" gives "a%2Fb", and only then does
        // decoding make it "a/b".
        const auto rest = path.substr(8);
        operation = "promotions";
        return Promotions(request, Decode(rest.substr(0, rest.find('/'))));
    }
    if (request.Method == "GET" && path.starts_with("pictures/")) {
        operation = "pictures";
        auto picture = Picture(path.substr(9));
        if (picture.empty()) return Refuse(404, "No such picture.");
        return {.Status = 200, .Body = std::move(picture), .ContentType = "image/svg+xml"};
    }
    return Refuse(404, "No such operation.");
}

GatewayReply Gateway::Login(const GatewayRequest& request) {
    // Checked before the account is looked at, so no customer is created and no token issued
    // during maintenance.
    if (_maintenance) {
        return Reply(500, {{"_downForMaintenance", true},
                           {"_maintenanceMessage", _maintenance->first},
                           {"_timeTillEstimatedReturn", _maintenance->second}});
    }
    const auto& query = request.Query;
    const auto type = Value(query, "login_type"), id = Value(query, "id"), token = Value(query, "token");
    if (id.empty()) return Refuse(400, "The login names no account.");
    if (type == "guest") {
        // A guest proves the id with the MD5 of prefix, id and suffix, so the client must be set
        // up with the same two texts as this gateway.
        if (token != Md5Hex(_guestPrefix + id + _guestSuffix))
            return Refuse(401, "The guest token does not match.");
    } else if (type == "facebook" || type == "apple") {
        if (!_world.CheckSocialToken(type, id, token))
            return Refuse(401, "The sign-in could not be confirmed.");
    } else {
        return Refuse(400, "Unknown login type.");
    }
    Customer* customer = _world.Linked(type, id);
    const bool created = !customer;
    if (created) {
        // A guest has no social profile to take a name from. The name sent by the client also
        // serves when the social name is empty.
        auto name = type == "guest" ? "" : _world.SocialName(type, id);
        if (name.empty()) name = Value(query, "customer_name");
        customer = &_world.Create(type, id, name, _clock());
    }
    // Whole days only, the rest is cut off: 90000 seconds after creation counts as 1 day.
    const auto days = static_cast<long>((_clock() - customer->Created) / 86400);
    return Reply(200, {{"customer_id", customer->Id},
                       {"customer_signature", _world.IssueSignature(*customer)},
                       {"support_token", RandomHex(8)},
                       {"is_new_user", created},
                       {"gate_token", _world.IssueToken(*customer)},
                       {"gate_init_token", RandomHex(8)},
                       {"customer_name", customer->Name},
                       {"days_since_install", std::to_string(days)},
                       {"ab_test_group", 0},
                       {"_downForMaintenance", false}});
}

GatewayReply Gateway::ClientLogLine(const GatewayRequest& request) {
    _clientLog.push_back(request.Query);
    while (_clientLog.size() > KeptClientLog) _clientLog.pop_front();
    return Reply(200, json::object());
}

// Returns the token's customer, or null with `refusal` filled in, which the caller must then send
// back. The key differs by caller: promotions pass "gate_token" from the query, the others
// "_token" from the form.
Customer* Gateway::Authorise(const Fields& fields, const char* tokenKey, GatewayReply& refusal) {
    Customer* customer = _world.Authorise(Value(fields, tokenKey));
    const auto cid = Value(fields, "cid");
    // "cid" is optional, but one that is sent must match the token's customer.
    if (customer && (cid.empty() || cid == customer->Id)) return customer;
    refusal =
        Reply(401, {{"_tokenError", "The session has expired."}, {"message", "The session has expired."}});
    return nullptr;
}

GatewayReply Gateway::Promotions(const GatewayRequest& request, const std::string& customerId) {
    GatewayReply refusal;
    Customer* customer = Authorise(request.Query, "gate_token", refusal);
    if (!customer) return refusal;
    if (customer->Id != customerId) return Refuse(403, "Those promotions belong to someone else.");
    const auto& promotions = _catalogue.Promotions();
    const auto trigger = Value(request.Query, "trigger");
    json body;
    if (trigger == "whatHot") {
        body = {{"campaign", promotions.at("whatsHot")}, {"success", true}};
    } else if (trigger == "gemClub") {
        body = promotions.at("gemClub");
        body["success"] = true;
    } else {
        body = promotions.at("promotions");
        // Building this reply already draws the wheel if no result is waiting, so what is shown
        // here is what the later collection pays.
        body["dailyWheel"] = DailyWheel(*customer);
        body["provider_popup"] = customer->Guest;
    }
    body["gate_token"] = _world.IssueToken(*customer);
    return Reply(200, body);
}

GatewayReply Gateway::Merge(const GatewayRequest& request) {
    GatewayReply refusal;
    Customer* customer = Authorise(request.Form, "_token", refusal);
    if (!customer) return refusal;
    const auto device = Value(request.Form, "device_id"), social = Value(request.Form, "provider_id");
    // Only the guest of this device may be merged, and only into an account that really signed in here.
    const bool ownsDevice = _world.Linked("guest", device) == customer;
    const bool signedIn = _world.SignedIn("facebook", social);
    // Link runs only when both checks hold, so a refused merge changes no account. The refusal is
    // still a 200; the client reads "status".
    if (!ownsDevice || !signedIn || !_world.Link("facebook", social, *customer)) {
        return Reply(
            200,
            {{"status", false}, {"message", "These accounts cannot be merged."}, {"action_type", "none"}});
    }
    return Reply(200, {{"status", true}, {"message", ""}, {"action_type", "assigned"}});
}

void Gateway::SetMaintenance(std::optional<std::pair<std::string, int>> messageAndSeconds) {
    // An empty optional ends the maintenance.
    _maintenance = std::move(messageAndSeconds);
}

// Tests and marks in one step: true the first time `what` is seen for this customer, false from
// then on. Check everything else that could refuse a claim before calling this, or a refused
// attempt would use the claim up.
bool Gateway::Once(const Customer& customer, const std::string& what) {
    auto& done = _done[customer.Id];
    if (std::ranges::find(done, what) != done.end()) return false;
    done.push_back(what);
    return true;
}

}  // namespace Quimbel::Sandbox

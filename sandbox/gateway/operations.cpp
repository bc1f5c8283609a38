// The gateway's "request" operations: the lobby lists, the store and purchases, the collections and
// the wheels. Every accepted one answers with the next session token.
#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

#include "sandbox/core/catalogue.h"
#include "sandbox/core/digest.h"
#include "sandbox/core/world.h"
#include "sandbox/game/game_server.h"
#include "sandbox/gateway/gateway.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

// The first package among `lists` whose signature is `signature`, or null.
const json* FindPackage(const std::vector<const json*>& lists, const std::string& signature) {
    // Earlier lists win when a signature occurs twice. The result points into the caller's JSON
    // and is valid only as long as that lives.
    for (const json* list : lists) {
        for (const auto& package : *list) {
            if (package.value("packageSignature", "") == signature) return &package;
        }
    }
    return nullptr;
}

// The store's transaction id: inside the receipt's JSON on Android, the "bundle_id" field on iPhone.
// A receipt without one counts by its digest.
std::string TransactionOf(const Fields& form, const std::string& proof) {
    // A filled "bundle_id" wins over whatever the proof contains.
    for (const auto& [key, value] : form)
        if (key == "bundle_id" && !value.empty()) return value;
    // Parsing without exceptions: a proof that is not JSON gives a discarded value, which is no
    // object, and falls through to the digest.
    const auto receipt = json::parse(proof, nullptr, false);
    if (receipt.is_object() && receipt.value("TransactionID", "") != "")
        return receipt.value("TransactionID", "");
    // The same receipt sent again has the same digest, so it is still recognised as a repeat. An
    // empty proof gives an empty id, which VerifyPayment refuses.
    return proof.empty() ? std::string() : Sha256Hex(proof);
}

// The amount is read as a double, so 5000 and 5000.0 both work, and any fraction is cut off. A
// package without "coinsNew" is worth 0.
std::int64_t Coins(const json& package) {
    return static_cast<std::int64_t>(package.value("coinsNew", 0.0));
}

}  // namespace

// Authorises the customer, lets one handler build the body, then adds the status and the next
// token. Handlers return plain JSON and may put a "status_code" in it to ask for something other
// than 200.
GatewayReply Gateway::Operation(const std::string& operation, const GatewayRequest& request) {
    GatewayReply refusal;
    Customer* customer = Authorise(request.Form, "_token", refusal);
    if (!customer) return refusal;
    json body;
    // The two lobby lists hand the next token back as "gate_token", the rest as "_token".
    const char* tokenKey = "_token";
    if (operation == "getMachineList") {
        body = {{"machines", _catalogue.MachineList()}};
        tokenKey = "gate_token";
    } else if (operation == "promoBox") {
        body = {{"lobbyPromoBoxList", _catalogue.Promotions().at("promoBox")}};
        tokenKey = "gate_token";
    } else if (operation == "getStore") {
        body = Store(*customer);
    } else if (operation == "verifyPayment") {
        body = VerifyPayment(*customer, request.Form);
    } else if (operation == "getGoldenWheel" || operation == "getGoldenWheelAvailableSpin" ||
               operation == "collectGoldenWheelSpin") {
        body = FireWheel(*customer, operation);
    } else if (operation == "subscribeEmailCampaign") {
        body = {{"success", true},     {"isSubscribed", true}, {"isStored", true},
                {"isRedeemed", false}, {"type", "email"},      {"message", ""}};
    } else if (operation == "collectSmartBonusLink") {
        // This test and the golden wheel's must stay ahead of the "collect" prefix test below,
        // which would otherwise send both to Collect, where they are unknown and end in a 404.
        body = SmartLink(*customer, Value(request.Form, "bonusCode"));
    } else if (operation.starts_with("collect") || operation == "getDailyWheelReward") {
        body = Collect(*customer, operation, request.Form);
    } else {
        return {.Status = 404, .Body = json{{"message", "No such operation."}}.dump()};
    }
    // "status_code" is only a message from the handler to this method, so it is taken out before
    // the body is sent. A refused purchase, for example, leaves as HTTP 400 without that field.
    const int status = body.value("status_code", 200);
    body.erase("status_code");
    // Handler refusals get a token too, so the session goes on after a failed collection. Only a
    // failed authorisation or an unknown name returns earlier without one.
    body[tokenKey] = _world.IssueToken(*customer);
    return {.Status = status, .Body = body.dump()};
}

json Gateway::Store(Customer& customer) {
    const auto& store = _catalogue.Store();
    json bonus = store.at("bonus");
    // With the next bonus due at 1300 and the clock at 1000 this gives 300. A customer with no
    // entry yet gets 0 from the map, so the difference is not positive and the bonus shows as
    // ready.
    bonus["cooldown"] = static_cast<int>(std::max(0.0, _nextStoreBonus[customer.Id] - _clock()));
    return {{"packages", store.at("packages")},
            {"bonus", bonus},
            {"level", store.value("level", 1)},
            {"points", 0},
            {"points_to_next", 1000},
            {"multiplier", 1},
            {"_backgroundLink", ""},
            {"closeStoreOffers", store.value("closeStoreOffers", json::array())},
            {"bingo_bonanza_active", true}};
}

// Looks the signature up in the store, the campaigns, the personal offers and the golden wheel,
// then credits the package or adds a spin. The checks come before the transaction is marked, so a
// refused purchase can be sent again with better data.
json Gateway::VerifyPayment(Customer& customer, const Fields& form) {
    const auto signature = Value(form, "packageSignature");
    auto proof = Value(form, "proofOfPurchase");
    if (proof.empty()) proof = Value(form, "receipt");
    const auto& promotions = _catalogue.Promotions().at("promotions");
    std::vector<const json*> lists = {&_catalogue.Store().at("packages")};
    for (const auto& campaign : promotions.at("campaign")) lists.push_back(&campaign.at("packages"));
    for (const auto& offer : promotions.at("personalOffer")) lists.push_back(&offer.at("packages"));
    // The wheel's package stands alone in the catalogue, so it is wrapped in a list for
    // FindPackage. This local copy must outlive `package`, which may point into it.
    const json wheelPackage = json::array({promotions.at("goldenWheel").at("package")});
    lists.push_back(&wheelPackage);
    const json* package = FindPackage(lists, signature);
    const std::string transaction = TransactionOf(form, proof);
    if (!package || proof.empty() || transaction.empty()) {
        return {{"status_code", 400},
                {"purchase", "refused"},
                {"coins_amount", 0},
                {"total_coins_amount", customer.Balance}};
    }
    // A transaction counts once: the store may hand over again a purchase that was verified before
    // its confirmation arrived. The repeat is accepted, so that it is confirmed, and credits nothing.
    if (!Once(customer, "transaction:" + transaction)) {
        return {{"purchase", "ok"},
                {"coins", "already"},
                {"game_servers", "ok"},
                {"coins_amount", 0},
                {"total_coins_amount", customer.Balance},
                {"is_first_payment", false}};
    }
    // Reached only by a new, valid transaction, so refusals and repeats do not use up the first
    // purchase. A wheel spin counts as one as well.
    const bool first = Once(customer, "first purchase");
    std::int64_t coins = 0;
    // Comparing addresses tells the wheel's package from the others: only a match in the wrapped
    // list points here. It buys a spin and credits no coins, so "coins_amount" stays 0.
    if (package == &wheelPackage.front()) {
        ++_fireSpinsBought[customer.Id];
    } else {
        coins = Coins(*package);
        _world.Credit(customer, coins);
        // The game server is told after the credit, once the balance has its new value.
        _gameServer.MoneyUpdate(customer.Id);
    }
    return {{"purchase", "ok"},
            {"coins", "ok"},
            {"game_servers", "ok"},
            {"coins_amount", coins},
            {"total_coins_amount", customer.Balance},
            {"loyalty_points", "ok"},
            {"loyalty_points_amount", package->value("lpNew", 0)},
            {"total_loyalty_points_amount", package->value("lpNew", 0)},
            {"is_first_payment", first}};
}

json Gateway::DailyWheel(Customer& customer) {
    const auto& config = _catalogue.Promotions().at("dailyWheel");
    // A copy, because the fields below belong to one customer while the catalogue is shared.
    json wheel = config.at("wheel");
    const auto slots = wheel.at("wheelInfo").at("coinSlots").get<std::vector<int>>();
    const double left = customer.NextDailyWheel - _clock();
    // The server decides the wheel before it is shown, and keeps to it until it is collected.
    if (!_dailyWheel.contains(customer.Id)) _dailyWheel[customer.Id] = std::random_device{}() % slots.size();
    // The index counts from 0. With slots 100, 500, 250 and a drawn 1, both "coins" and
    // "totalCoins" are 500.
    const int slot = static_cast<int>(_dailyWheel[customer.Id]);
    wheel["cid"] = customer.Id;
    wheel["coinSlotIndex"] = slot;
    wheel["coins"] = slots[slot];
    wheel["totalCoins"] = slots[slot];
    // Never negative: a wheel that has been ready for a while shows 0 and an empty message.
    wheel["timeLeft"] = static_cast<std::int64_t>(std::max(0.0, left));
    wheel["Message"] = left > 0 ? "Come back tomorrow for another spin." : "";
    return wheel;
}

// Each branch either returns a refusal at once or sets `amount` and `reply` and falls through to
// the shared credit at the end. Anything that must not pay therefore has to return before that
// point.
json Gateway::Collect(Customer& customer, const std::string& operation, const Fields& form) {
    const auto& promotions = _catalogue.Promotions().at("promotions");
    const double now = _clock();
    std::int64_t amount = 0;
    json reply = json::object();
    if (operation == "getDailyWheelReward") {
        if (now < customer.NextDailyWheel) return {{"success", false}};
        // Asking DailyWheel again gives the slot already shown, or draws one if the client never
        // looked. This must come before the erase below, which would lead to a new draw.
        amount = DailyWheel(customer).at("totalCoins").get<std::int64_t>();
        customer.NextDailyWheel =
            now + _catalogue.Promotions().at("dailyWheel").at("everySeconds").get<double>();
        // Forgetting the result lets the next look draw a fresh one for the next round.
        _dailyWheel.erase(customer.Id);
        reply = {{"success", true},
                 {"balance", {{"old", customer.Balance}, {"current", customer.Balance + amount}}}};
    } else if (operation == "collectBingoBonus") {
        const auto& bonus = _catalogue.Store().at("bonus");
        // A customer without an entry reads as 0, so the first bonus is ready at once. Only a
        // granted bonus moves the time on; an early attempt does not lengthen the wait.
        if (now < _nextStoreBonus[customer.Id])
            return {{"status_code", 409}, {"message", "The store bonus is not ready yet."}};
        _nextStoreBonus[customer.Id] = now + bonus.at("cooldownDuration").get<double>();
        // The bonus is written in whole coins; wallets count hundredths.
        amount = bonus.at("win").at("total").get<std::int64_t>() * 100;
        reply = {{"coins", "ok"}, {"game_servers", "ok"}, {"recordCollect", "ok"}, {"coins_amount", amount}};
    } else if (operation == "collectBonusLink") {
        const auto& link = promotions.at("bonusLink");
        // The id is compared as decimal text. Once runs only when it matches, so a wrong id does
        // not use the bonus up.
        if (Value(form, "featureID") != std::to_string(link.value("featureID", 0)) ||
            !Once(customer, operation)) {
            return {{"status_code", 400}, {"message", "This bonus was already collected."}};
        }
        amount = link.value("currency_amount", 0);
        reply = {{"coins", "ok"}, {"game_servers", "ok"}, {"coins_amount", std::to_string(amount)}};
    } else if (operation == "collectCampaignBonus" || operation == "collectPersonalOfferBonus") {
        const bool campaign = operation == "collectCampaignBonus";
        const auto key = Value(form, campaign ? "packageSignature" : "offerID");
        const json* package = nullptr;
        // A campaign is found by its first package's signature, a personal offer by its "offerID".
        // Either way the first package is what gets paid, and entries without packages are passed
        // over. The loop does not stop at a match, so the last of several wins.
        for (const auto& entry : promotions.at(campaign ? "campaign" : "personalOffer")) {
            if (campaign && !entry.at("packages").empty() &&
                entry["packages"][0].value("packageSignature", "") == key)
                package = &entry["packages"][0];
            if (!campaign && std::to_string(entry.value("offerID", 0)) == key &&
                !entry.at("packages").empty())
                package = &entry["packages"][0];
        }
        // The operation is part of the mark, so a campaign and an offer with the same key are
        // collected separately, once each.
        if (!package || !Once(customer, operation + ":" + key)) {
            return {{"status_code", 400},
                    {"message", "This offer cannot be collected."},
                    {"ErrorMessage", "This offer cannot be collected."}};
        }
        amount = Coins(*package);
        reply = {{"collect", true},
                 {"record", true},
                 {"game_servers", "ok"},
                 {"coins_amount", amount},
                 {"coinType", 1}};
    } else if (operation == "collectDiamondsBonus") {
        const auto& game = _catalogue.Promotions().at("gemClub").at("diamondsBonus");
        // A repeat is answered with "isRedeemed" true and 0 coins, without an error status.
        if (!Once(customer, operation)) return {{"success", false}, {"isRedeemed", true}, {"coins", 0}};
        amount = game.at("totalCoins").get<std::int64_t>();
        reply = {{"success", true},
                 {"isBalanceUpdated", true},
                 {"isGameServerUpdated", true},
                 {"isRedeemed", true},
                 {"coins", amount}};
    } else {
        return {{"status_code", 404}, {"message", "No such operation."}};
    }
    // Only granted collections arrive here. The credit comes first, so that both the total in the
    // reply and the game server's update follow the new balance.
    _world.Credit(customer, amount);
    reply["total_coins_amount"] = customer.Balance;
    _gameServer.MoneyUpdate(customer.Id);
    return reply;
}

json Gateway::SmartLink(Customer& customer, const std::string& code) {
    const auto& link = _catalogue.Promotions().at("smartLink");
    // Taken before any credit, so that the success reply can still give the old balance.
    const json balance = {{"old", customer.Balance}, {"current", customer.Balance}};
    if (code != link.at("bonusCode").get<std::string>()) {
        return {{"success", false},
                {"invalid", true},
                {"claimed", false},
                {"expired", false},
                {"balance", balance}};
    }
    // The right code is marked on its first use. A repeat differs from a wrong code by its flags:
    // "claimed" instead of "invalid".
    if (!Once(customer, "smart link:" + code)) {
        return {{"success", false},
                {"invalid", false},
                {"claimed", true},
                {"expired", false},
                {"balance", balance}};
    }
    const auto amount = link.at("bonus").at("currencyAmount").get<std::int64_t>();
    _world.Credit(customer, amount);
    _gameServer.MoneyUpdate(customer.Id);
    return {
        {"success", true},           {"invalid", false},
        {"claimed", false},          {"expired", false},
        {"bonus", link.at("bonus")}, {"balance", {{"old", balance["old"]}, {"current", customer.Balance}}}};
}

// A spin passes through three steps: bought (counted in _fireSpinsBought), decided (its slot kept
// in _fireSpin) and collected (erased and credited). A customer has at most one decided spin at a
// time.
json Gateway::FireWheel(Customer& customer, const std::string& operation) {
    auto wheel = _catalogue.Promotions().at("promotions").at("goldenWheel");
    const auto& slots = wheel.at("slots");
    if (operation == "getGoldenWheel") {
        // A decided spin that is not yet collected still counts as available. After one purchase
        // this reads true with 1 remaining; once the spin is decided, true with 0; once collected,
        // false.
        wheel["availableSpin"] = _fireSpinsBought[customer.Id] > 0 || _fireSpin.contains(customer.Id);
        wheel["remainingSpins"] = _fireSpinsBought[customer.Id];
        return {{"success", true}, {"wheelInfo", wheel}};
    }
    if (operation == "getGoldenWheelAvailableSpin") {
        if (!_fireSpin.contains(customer.Id)) {
            // The bought spin is used up when its slot is drawn, not when it is collected. Asking
            // again before collecting skips this block, so it costs nothing and shows the same
            // slot.
            if (_fireSpinsBought[customer.Id] == 0) return {{"success", false}};
            --_fireSpinsBought[customer.Id];
            _fireSpin[customer.Id] = static_cast<std::int64_t>(std::random_device{}() % slots.size());
        }
        // The stored slot counts from 0 but "slotIndex" from 1: a stored 3 pays slots[3] and is
        // sent as 4. The daily wheel sends its index from 0.
        const auto& slot = slots.at(_fireSpin[customer.Id]);
        return {{"success", true},
                {"spin",
                 {{"cid", customer.Id},
                  {"coins", slot.at("coins")},
                  {"slotIndex", _fireSpin[customer.Id] + 1},
                  {"totalCoins", slot.at("coins")},
                  {"loyaltyMultiplier", 1},
                  {"loyaltyLevel", 0},
                  {"loyaltyBonus", 0},
                  {"pointsToNextLevel", 1000}}}};
    }
    const auto decided = _fireSpin.find(customer.Id);
    // Collecting pays only a decided spin. A bought one that was never asked for stays bought.
    if (decided == _fireSpin.end()) return {{"success", false}, {"isRedeemed", false}, {"coins", 0}};
    // The coins are read before the erase, which makes `decided` invalid. With the entry gone, a
    // second collection finds nothing to pay.
    const auto coins = slots.at(decided->second).at("coins").get<std::int64_t>();
    _fireSpin.erase(decided);
    _world.Credit(customer, coins);
    _gameServer.MoneyUpdate(customer.Id);
    return {{"success", true},
            {"isBalanceUpdated", true},
            {"isGameServerUpdated", true},
            {"isRedeemed", true},
            {"coins", coins}};
}

}  // namespace Quimbel::Sandbox

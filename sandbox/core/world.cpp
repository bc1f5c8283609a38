/*
 * Keeps the accounts, sign-in links and credentials in maps, with customers found by id and
 * sign-ins by a provider:id key. The constructor loads the file, and the methods that change saved
 * state write the whole file again before they return; code that changes a Customer directly must
 * call Save itself. Session tokens stay in memory and are not written. Game-server passwords and
 * social tokens are stored as digests, so their plain text leaves only as the result of the
 * issuing call.
 */
#include "sandbox/core/world.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/engine/base/log.h"
#include "platform/engine/storage/paths.h"
#include "sandbox/core/digest.h"

namespace Quimbel::Sandbox {
namespace {

using nlohmann::json;

constexpr std::size_t KeptPasswords = 4;
constexpr std::size_t KeptTokens = 32;
constexpr std::size_t KeptSocialTokens = 8;

std::string Key(const std::string& provider, const std::string& id) {
    return provider + ":" + id;
}

json ToJson(const Customer& c) {
    return {{"id", c.Id},
            {"userId", c.UserId},
            {"name", c.Name},
            {"guest", c.Guest},
            {"balance", c.Balance},
            {"experience", c.Experience},
            {"biggestWin", c.BiggestWin},
            {"highestBalance", c.HighestBalance},
            {"hourlyIndex", c.HourlyIndex},
            {"nextHourly", c.NextHourly},
            {"lastHourly", c.LastHourly},
            {"nextDailyWheel", c.NextDailyWheel},
            {"created", c.Created},
            {"passwords", c.PasswordDigests}};
}

// Only id and userId are required; a missing one throws and makes Load set the whole file aside.
// The key names must match those of ToJson.
Customer FromJson(const json& j) {
    Customer c;
    c.Id = j.at("id").get<std::string>();
    c.UserId = j.at("userId").get<int>();
    c.Name = j.value("name", "");
    c.Guest = j.value("guest", true);
    c.Balance = j.value("balance", std::int64_t{0});
    c.Experience = j.value("experience", std::int64_t{0});
    c.BiggestWin = j.value("biggestWin", std::int64_t{0});
    c.HighestBalance = j.value("highestBalance", std::int64_t{0});
    c.HourlyIndex = j.value("hourlyIndex", 1);
    c.NextHourly = j.value("nextHourly", 0.0);
    c.LastHourly = j.value("lastHourly", 0.0);
    c.NextDailyWheel = j.value("nextDailyWheel", 0.0);
    c.Created = j.value("created", 0.0);
    c.PasswordDigests = j.value("passwords", std::vector<std::string>{});
    return c;
}

// Drops from the front, so callers must append the newest entry last.
template <class List>
void KeepLast(List& list, std::size_t count) {
    while (list.size() > count) list.erase(list.begin());
}

}  // namespace

World::World(std::filesystem::path file, std::int64_t newAccountBalance)
    : _file(std::move(file)), _newAccountBalance(newAccountBalance) {
    Load();
}

void World::Load() {
    std::ifstream in(_file);
    // No file is the normal first run: the maps stay empty and the ids start from the header's
    // values.
    if (!in) return;
    try {
        const json j = json::parse(in);
        _nextCustomer = j.value("nextCustomer", _nextCustomer);
        _nextUser = j.value("nextUser", _nextUser);
        for (const auto& entry : j.value("customers", json::array())) {
            auto customer = std::make_unique<Customer>(FromJson(entry));
            _customers[customer->Id] = std::move(customer);
        }
        _links = j.value("links", decltype(_links){});
        _social = j.value("social", decltype(_social){});
        _socialNames = j.value("socialNames", decltype(_socialNames){});
    } catch (const std::exception& error) {
        // Keep the damaged file for a look, and start afresh rather than refuse to run.
        Log::Warning(std::string("The sandbox's saved world could not be read: ") + error.what());
        // Some systems refuse to rename a file that is still open.
        in.close();
        std::error_code ignored;
        std::filesystem::rename(_file, _file.string() + ".damaged", ignored);
        // The error may come after some entries were taken over, so the partly filled maps are
        // emptied.
        _customers.clear();
        _links.clear();
        _social.clear();
        _socialNames.clear();
    }
}

void World::Save() const {
    json customers = json::array();
    for (const auto& [id, customer] : _customers) customers.push_back(ToJson(*customer));
    const json j = {{"version", 1},
                    {"nextCustomer", _nextCustomer},
                    {"nextUser", _nextUser},
                    {"customers", customers},
                    {"links", _links},
                    {"social", _social},
                    {"socialNames", _socialNames}};
    Paths::CreateFolder(_file.parent_path());
    // The new text goes to a file beside the old one, so a failed write leaves the old world
    // whole.
    const auto temporary = std::filesystem::path(_file.string() + ".new");
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << j.dump(1);
        // Flushing brings a write error, such as a full disk, to light before the check below.
        out.flush();
        if (!out)
            throw std::runtime_error("The sandbox's world could not be written to " + temporary.string());
    }
    std::filesystem::rename(temporary, _file);
}

// The pointer stays valid while the map grows, because each customer has its own allocation.
Customer* World::Find(const std::string& customerId) {
    const auto found = _customers.find(customerId);
    return found == _customers.end() ? nullptr : found->second.get();
}

Customer* World::Linked(const std::string& provider, const std::string& id) {
    const auto found = _links.find(Key(provider, id));
    return found == _links.end() ? nullptr : Find(found->second);
}

// Level 1 begins at 20, level 2 at 100 and level 3 at 280: each level n adds 20 times n squared.
std::int64_t LevelStart(int level) {
    const double l = level;
    return std::llround(l / 6 * 20 + l * l * l * 20 / 3 + l * l * 10);
}

// An amount equal to a level's start already counts: 100 gives level 2, 99 level 1. Below 20 the
// level is 0.
int LevelOf(std::int64_t experience) {
    int level = 0;
    while (level < 100'000 && LevelStart(level + 1) <= experience) ++level;
    return level;
}

Customer& World::Create(const std::string& provider, const std::string& id, std::string name, double now) {
    auto customer = std::make_unique<Customer>();
    customer->Id = std::to_string(_nextCustomer++);
    customer->UserId = _nextUser++;
    customer->Name = name.empty() ? "Player " + customer->Id : std::move(name);
    customer->Guest = provider == "guest";
    customer->Balance = _newAccountBalance;
    customer->HighestBalance = _newAccountBalance;
    customer->Experience = LevelStart(1);
    customer->Created = now;
    _links[Key(provider, id)] = customer->Id;
    // The move below empties the pointer but leaves the object where it is, so this reference
    // serves for the key and the result.
    auto& created = *customer;
    _customers[created.Id] = std::move(customer);
    Save();
    return created;
}

bool World::Link(const std::string& provider, const std::string& id, const Customer& customer) {
    const auto [place, added] = _links.try_emplace(Key(provider, id), customer.Id);
    // try_emplace keeps an existing link: repeating the customer's own sign-in succeeds, while one
    // that belongs to another customer fails with nothing changed.
    if (!added && place->second != customer.Id) return false;
    // The parameter is const, so the stored record is looked up to change it; the customer must
    // therefore be one of this world's.
    if (provider != "guest") Find(customer.Id)->Guest = false;
    Save();
    return true;
}

std::string World::IssueSignature(Customer& customer) {
    std::string signature = RandomHex(20);
    // The game server is given the MD5 of the signature, so the stored digest is taken over that
    // MD5 text and CheckPassword hashes what it receives just once.
    customer.PasswordDigests.push_back(Sha256Hex(Md5Hex(signature)));
    KeepLast(customer.PasswordDigests, KeptPasswords);
    Save();
    return signature;
}

bool World::CheckPassword(const Customer& customer, const std::string& password) const {
    const auto digest = Sha256Hex(password);
    return std::ranges::find(customer.PasswordDigests, digest) != customer.PasswordDigests.end();
}

std::string World::IssueToken(const Customer& customer) {
    std::string token = RandomHex(16);
    auto& recent = _recentTokens[customer.Id];
    recent.push_back(token);
    _tokens[token] = customer.Id;
    // The 33rd token pushes out the first, from both maps, so that Authorise stops accepting it.
    while (recent.size() > KeptTokens) {
        _tokens.erase(recent.front());
        recent.pop_front();
    }
    return token;
}

Customer* World::Authorise(const std::string& token) {
    const auto found = _tokens.find(token);
    return found == _tokens.end() ? nullptr : Find(found->second);
}

std::string World::IssueSocialToken(const std::string& provider, const std::string& id,
                                    const std::string& name) {
    std::string token = RandomHex(24);
    auto& digests = _social[Key(provider, id)];
    digests.push_back(Sha256Hex(token));
    KeepLast(digests, KeptSocialTokens);
    // An empty name leaves the one stored earlier in place.
    if (!name.empty()) _socialNames[Key(provider, id)] = name;
    Save();
    return token;
}

bool World::CheckSocialToken(const std::string& provider, const std::string& id,
                             const std::string& token) const {
    const auto found = _social.find(Key(provider, id));
    if (found == _social.end() || token.empty()) return false;
    return std::ranges::find(found->second, Sha256Hex(token)) != found->second.end();
}

std::string World::SocialName(const std::string& provider, const std::string& id) const {
    const auto found = _socialNames.find(Key(provider, id));
    return found == _socialNames.end() ? std::string() : found->second;
}

bool World::SignedIn(const std::string& provider, const std::string& id) const {
    return _social.contains(Key(provider, id));
}

void World::Credit(Customer& customer, std::int64_t amount) {
    // A negative amount is a charge, and the balance stops at zero: 300 with -500 gives 0.
    customer.Balance = std::max<std::int64_t>(0, customer.Balance + amount);
    customer.HighestBalance = std::max(customer.HighestBalance, customer.Balance);
    Save();
}

}  // namespace Quimbel::Sandbox

#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quimbel::Sandbox {

// One player as both servers know them. Money is in hundredths of a coin.
// The levels' curve, the one the client draws its level from: the experience at which a level
// begins, and the level of an amount of experience. A new player starts at level 1.
std::int64_t LevelStart(int level);
int LevelOf(std::int64_t experience);

struct Customer {
    std::string Id;  // the gateway customer id, which is also the game-server user name
    int UserId = 0;  // the game-server user id
    std::string Name;
    bool Guest = true;
    std::int64_t Balance = 0;
    std::int64_t Experience = 0;
    std::int64_t BiggestWin = 0;
    std::int64_t HighestBalance = 0;
    int HourlyIndex = 1;    // 0: the next hourly bonus is a scratch card
    double NextHourly = 0;  // wall-clock seconds when the next hourly bonus is due
    double LastHourly = 0;  // when the last one was collected
    double NextDailyWheel = 0;
    double Created = 0;
    std::vector<std::string> PasswordDigests;  // of the recent game-server passwords, newest last
};

// The accounts, wallets and credentials that the gateway and the game server share, saved to one
// file between runs. Credentials are kept as digests only; session tokens live for the run.
class World {
public:
    // Reads `file` when it exists; an unreadable file is set aside and the world starts empty.
    World(std::filesystem::path file, std::int64_t newAccountBalance);

    Customer* Find(const std::string& customerId);
    // The customer signed in as `provider` ("guest", "facebook", "apple") with `id`, if any.
    Customer* Linked(const std::string& provider, const std::string& id);
    Customer& Create(const std::string& provider, const std::string& id, std::string name, double now);
    // Links a further sign-in to an account; false when that sign-in already belongs to another.
    bool Link(const std::string& provider, const std::string& id, const Customer& customer);

    // A new gateway signature for the customer; the game server accepts the MD5 of any of the last few.
    std::string IssueSignature(Customer& customer);
    bool CheckPassword(const Customer& customer, const std::string& password) const;

    // The rolling session token: every accepted request gets a new one, and the older ones of the
    // customer stay valid for a while, because the client's requests overlap.
    std::string IssueToken(const Customer& customer);
    Customer* Authorise(const std::string& token);

    // The sandbox's own social sign-in: the access tokens it hands out, checked at the gateway login.
    std::string IssueSocialToken(const std::string& provider, const std::string& id, const std::string& name);
    bool CheckSocialToken(const std::string& provider, const std::string& id, const std::string& token) const;
    std::string SocialName(const std::string& provider, const std::string& id) const;
    bool SignedIn(const std::string& provider, const std::string& id) const;

    void Credit(Customer& customer, std::int64_t amount);
    // Writes the file again (a new file, then renamed over the old one).
    void Save() const;
    const std::filesystem::path& File() const { return _file; }

private:
    void Load();

    std::filesystem::path _file;
    std::int64_t _newAccountBalance;
    int _nextCustomer = 100001;
    int _nextUser = 1;
    std::map<std::string, std::unique_ptr<Customer>> _customers;
    std::map<std::string, std::string> _links;                // "provider:id" -> customer id
    std::map<std::string, std::vector<std::string>> _social;  // "provider:id" -> token digests
    std::map<std::string, std::string> _socialNames;
    std::map<std::string, std::string> _tokens;                    // token -> customer id
    std::map<std::string, std::deque<std::string>> _recentTokens;  // customer id -> tokens, oldest first
};

}  // namespace Quimbel::Sandbox

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/gameserver/transport.h"
#include "platform/net/http/http_client.h"
#include "sandbox/core/clock.h"
#include "sandbox/core/script.h"
#include "sandbox/hosts.h"

namespace Quimbel::Sandbox {

struct Core;
class SocketServers;

struct Options {
    std::filesystem::path SaveFolder;      // where the world is kept; empty: the user's data folder
    std::filesystem::path MachinesFolder;  // the machines' files; empty: "machines" beside the catalogue
    Clock Time;                            // empty: the system's clock
    std::uint64_t Seed = 0;                // of the house's luck; 0: a random seed
    Hosts Names = BuildHosts();
    GuestTokenTexts GuestToken = BuildGuestTokenTexts();
    std::int64_t NewAccountBalance = 100'000'000;  // a million coins, in hundredths
};

// Stand-ins for the game's two servers over one shared world. The same logic serves real sockets on
// loopback (Start) and in-memory carriers (Open, then MakeTransport and MakeHttpClient).
class Sandbox {
public:
    struct Ports {
        int Gateway = 0;
        int GameServer = 0;
    };

    explicit Sandbox(Options options = {});
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Reads the catalogue in `dataFolder` and the saved world. Throws when the catalogue is missing.
    void Open(const std::filesystem::path& dataFolder);
    // Opens (when not yet open) and listens on free loopback ports.
    Ports Start(const std::filesystem::path& dataFolder);
    void Stop();
    const Hosts& AnsweredHosts() const;

    std::unique_ptr<Net::GameServerTransport> MakeTransport();
    Net::GameServerTransportFactory TransportFactory();
    std::unique_ptr<HttpClient> MakeHttpClient(std::unique_ptr<HttpClient> others = nullptr);
    // Delivers what the in-memory game-server connections have received; the HTTP client's poll does it too.
    void Pump();

    // Scripting. The game-server kinds are commands ("sr") or message types ("roomJoin"); the
    // gateway's are operations ("login", "getStore", "promotions").
    void ScriptSpin(SpinOutcome outcome);
    void ScriptGameServerFault(const std::string& kind, Fault fault);
    void ScriptGatewayFault(const std::string& operation, Fault fault);
    // Faults by chance, for every reply that nothing scripted: the game server's by kind, the
    // gateway's by operation. The pickers run under the sandbox's lock.
    void PickFaults(FaultPicker gameServer, FaultPicker gateway);
    // Nothing goes wrong any more: scripted faults not yet met and the pickers are forgotten. Late
    // replies already held still come.
    void ClearFaults();
    void Push(const std::string& customerId, const std::string& command, const std::string& recordJson);
    void PushText(const std::string& customerId, std::string text);
    void Kick(const std::string& customerId, const std::string& reason = "kick");
    void Drop(const std::string& customerId);
    void GrantBonus(const std::string& customerId, std::int64_t amount, int commandType);
    // Maintenance on (a message and the seconds until it ends) or off; announced on the game server too.
    void SetMaintenance(std::optional<std::pair<std::string, int>> messageAndSeconds);

    // The sandbox's social sign-in hands out access tokens that the gateway login then accepts.
    std::string IssueSocialToken(const std::string& provider, const std::string& id, const std::string& name);
    std::optional<std::int64_t> Balance(const std::string& customerId);
    // The content host: the next file of the bundle comes damaged; how many files it has served.
    void CorruptContent(const std::string& address);
    // The content host sends a machine's files at this pace, as a slow line would; 0: at once.
    void PaceContent(std::int64_t bytesPerSecond);
    int ContentDownloads(const std::string& address);
    std::vector<std::vector<std::pair<std::string, std::string>>> ClientLog();

private:
    Core& Opened();

    Options _options;
    std::shared_ptr<Core> _core;
    std::unique_ptr<SocketServers> _servers;
};

}  // namespace Quimbel::Sandbox

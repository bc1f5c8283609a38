/*
 * Builds one shared core of catalogue, accounts, game server, gateway and content host, and lets
 * callers reach it over sockets or in memory. Open has to come first, directly or through Start;
 * what needs the core goes through Opened, which throws until then. The methods that script
 * faults, push messages or read state hold the core's lock while they touch it. Carriers share
 * ownership of the core, so it can outlive the sandbox object.
 */
#include "sandbox/sandbox.h"

#include <nlohmann/json.hpp>

#include <random>
#include <stdexcept>

#include "platform/engine/storage/paths.h"
#include "sandbox/carriers/memory_carriers.h"
#include "sandbox/carriers/socket_servers.h"
#include "sandbox/core/core.h"

namespace Quimbel::Sandbox {

// Fills in the empty options once, so that Open can use them unchecked. MachinesFolder is left for
// Open, because its default depends on the data folder.
Sandbox::Sandbox(Options options) : _options(std::move(options)) {
    if (!_options.Time) _options.Time = SystemClock();
    if (_options.SaveFolder.empty()) _options.SaveFolder = Paths::Data() / "sandbox";
    if (_options.Seed == 0) _options.Seed = std::random_device{}();
}

Sandbox::~Sandbox() {
    Stop();
}

void Sandbox::Open(const std::filesystem::path& dataFolder) {
    // A second call changes nothing, even when it names another folder.
    if (_core) return;
    auto core = std::make_shared<Core>();
    core->Time = _options.Time;
    core->Names = _options.Names;
    core->Data = std::make_unique<Catalogue>(dataFolder);
    // The order matters from here on: the game server is built on the accounts and the catalogue,
    // and the gateway on all three, each dereferenced as it is passed.
    core->Accounts = std::make_unique<World>(_options.SaveFolder / "world.json", _options.NewAccountBalance);
    core->Game = std::make_unique<GameServer>(*core->Accounts, *core->Data, core->Time, _options.Seed);
    core->Gate = std::make_unique<Gateway>(*core->Accounts, *core->Data, *core->Game, core->Time,
                                           _options.GuestToken.Prefix, _options.GuestToken.Suffix);
    // The data folder should come without a trailing slash: the parent of "a/data" is "a", which
    // gives "a/machines", but the parent of "a/data/" is "a/data".
    const auto machines =
        _options.MachinesFolder.empty() ? dataFolder.parent_path() / "machines" : _options.MachinesFolder;
    // The promotions' pictures are the content's own, beside the catalogue.
    core->Content = std::make_unique<ContentHost>(
        *core->Data, machines, dataFolder.parent_path() / "pictures", core->Names.ContentBase);
    core->Data->ResolveContent(core->Names.ContentBase);
    // Stored last, so that an exception above leaves _core empty and a later Open starts again
    // from nothing.
    _core = std::move(core);
}

Sandbox::Ports Sandbox::Start(const std::filesystem::path& dataFolder) {
    Open(dataFolder);
    // The servers object is made once and kept through Stop, so a later Start calls the same one
    // again.
    if (!_servers) _servers = std::make_unique<SocketServers>(_core);
    const auto ports = _servers->Start();
    return {ports.Gateway, ports.GameServer};
}

// Only the sockets stop. The core stays open, and in-memory carriers can go on using it.
void Sandbox::Stop() {
    if (_servers) _servers->Stop();
}

Core& Sandbox::Opened() {
    if (!_core) throw std::logic_error("The sandbox has not been opened");
    return *_core;
}

// Read from the options, so this also works before Open.
const Hosts& Sandbox::AnsweredHosts() const {
    return _options.Names;
}

std::unique_ptr<Net::GameServerTransport> Sandbox::MakeTransport() {
    // Called for its check alone: it throws here rather than let a carrier be made around an empty
    // core.
    Opened();
    return MakeMemoryTransport(_core);
}

Net::GameServerTransportFactory Sandbox::TransportFactory() {
    Opened();
    // Captures the shared pointer and not this, so the factory stays usable after the sandbox is
    // gone and keeps the core alive as long as it exists.
    return [core = _core] { return MakeMemoryTransport(core); };
}

std::unique_ptr<HttpClient> Sandbox::MakeHttpClient(std::unique_ptr<HttpClient> others) {
    Opened();
    return MakeMemoryHttpClient(_core, std::move(others));
}

void Sandbox::Pump() {
    // The full name is needed because the member Pump hides the free function. This method does
    // not take the core's lock itself.
    Quimbel::Sandbox::Pump(Opened());
}

void Sandbox::ScriptSpin(SpinOutcome outcome) {
    // Opened runs before the lock is taken, so an unopened sandbox throws here and _core can be
    // used unchecked on the next line. The methods below rely on the same order.
    std::lock_guard lock(Opened().Lock);
    _core->Game->ScriptSpin(std::move(outcome));
}

void Sandbox::ScriptGameServerFault(const std::string& kind, Fault fault) {
    std::lock_guard lock(Opened().Lock);
    _core->Game->ScriptedFaults().Script(kind, fault);
}

void Sandbox::ScriptGatewayFault(const std::string& operation, Fault fault) {
    std::lock_guard lock(Opened().Lock);
    _core->Gate->ScriptedFaults().Script(operation, fault);
}

void Sandbox::PickFaults(FaultPicker gameServer, FaultPicker gateway) {
    // One lock spans both changes, so nobody else holding it sees the new picker on one server and
    // the old one on the other.
    std::lock_guard lock(Opened().Lock);
    _core->Game->ScriptedFaults().Pick(std::move(gameServer));
    _core->Gate->ScriptedFaults().Pick(std::move(gateway));
}

void Sandbox::ClearFaults() {
    std::lock_guard lock(Opened().Lock);
    _core->Game->ScriptedFaults().Clear();
    _core->Gate->ScriptedFaults().Clear();
}

void Sandbox::Push(const std::string& customerId, const std::string& command, const std::string& recordJson) {
    // Parsed before the lock is taken: malformed JSON throws with nothing pushed, and others don't
    // wait for the parsing.
    const auto record = nlohmann::json::parse(recordJson);
    std::lock_guard lock(Opened().Lock);
    _core->Game->Push(customerId, command, record);
}

void Sandbox::PushText(const std::string& customerId, std::string text) {
    std::lock_guard lock(Opened().Lock);
    _core->Game->PushText(customerId, std::move(text));
}

void Sandbox::Kick(const std::string& customerId, const std::string& reason) {
    std::lock_guard lock(Opened().Lock);
    _core->Game->Kick(customerId, reason);
}

void Sandbox::Drop(const std::string& customerId) {
    std::lock_guard lock(Opened().Lock);
    _core->Game->Drop(customerId);
}

void Sandbox::GrantBonus(const std::string& customerId, std::int64_t amount, int commandType) {
    std::lock_guard lock(Opened().Lock);
    _core->Game->GrantBonus(customerId, amount, commandType);
}

void Sandbox::SetMaintenance(std::optional<std::pair<std::string, int>> messageAndSeconds) {
    std::lock_guard lock(Opened().Lock);
    if (messageAndSeconds) {
        _core->Game->Maintenance(true, messageAndSeconds->first, messageAndSeconds->second);
    } else {
        _core->Game->Maintenance(false, "", 0);
    }
    // The gateway comes last because the value is moved into it; the game server has to read the
    // message and the seconds before that.
    _core->Gate->SetMaintenance(std::move(messageAndSeconds));
}

std::string Sandbox::IssueSocialToken(const std::string& provider, const std::string& id,
                                      const std::string& name) {
    std::lock_guard lock(Opened().Lock);
    return _core->Accounts->IssueSocialToken(provider, id, name);
}

std::optional<std::int64_t> Sandbox::Balance(const std::string& customerId) {
    std::lock_guard lock(Opened().Lock);
    const Customer* customer = _core->Accounts->Find(customerId);
    // An unknown customer gives no value, which is different from a balance of 0. The number is
    // copied under the lock, so no pointer into the accounts leaves this method.
    return customer ? std::optional(customer->Balance) : std::nullopt;
}

std::vector<std::vector<std::pair<std::string, std::string>>> Sandbox::ClientLog() {
    std::lock_guard lock(Opened().Lock);
    const auto& log = _core->Gate->ClientLog();
    // Copies the log while the lock is held, so the caller can read it at leisure.
    return {log.begin(), log.end()};
}

void Sandbox::CorruptContent(const std::string& address) {
    Core& core = Opened();
    std::lock_guard lock(core.Lock);
    core.Content->Corrupt(address);
}

void Sandbox::PaceContent(std::int64_t bytesPerSecond) {
    Core& core = Opened();
    std::lock_guard lock(core.Lock);
    core.Content->BytesPerSecond = bytesPerSecond;
}

int Sandbox::ContentDownloads(const std::string& address) {
    Core& core = Opened();
    std::lock_guard lock(core.Lock);
    return core.Content->Downloads(address);
}

}  // namespace Quimbel::Sandbox

/*
 * Supplies bet ladders and crown levels by machine name, from the server's latest room-bets reply
 * or from a fixed ladder. Initialize subscribes to the connection, whose events fill roomBets and
 * clear it on disconnection. GetBets and GetCrownForBet both look the machine up through Find, so
 * they switch to the fixed ladder together when it has no entry.
 */
#include "slots/bets/bets_data_provider.h"

#include <algorithm>
#include <charconv>

#include "core/helpers/log_helper.h"
#include "platform/engine/inject/injector.h"
#include "server/connection/base_server_connection.h"

namespace Quimbel {
namespace {

std::optional<std::int64_t> Number(const std::string& text) {
    std::int64_t value = 0;
    // The whole text must be used up: "100x" parses as 100 but stops early and is refused, as is a
    // number too large for 64 bits.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

BetsDataProvider::BetsDataProvider(Injector& injector)
    : _serverConnection(injector.TryGet<BaseServerConnection>()) {}

BetsDataProvider::~BetsDataProvider() {
    Dispose();
}

void BetsDataProvider::Initialize() {
    if (!_serverConnection || _listening) return;
    _listening = true;
    _serverConnection->RoomBetsReceived.Add(*this,
                                            [this](const RoomBetsResponseModel& bets) { roomBets = bets; });
    _serverConnection->Disconnected.Add(*this, [this](const auto&) { roomBets.reset(); });
}

void BetsDataProvider::Dispose() {
    // The stored pointer does not become null when the connection goes away, so the instance is
    // checked before the handlers are removed.
    if (!_listening || !BaseServerConnection::Instance()) return;
    _listening = false;
    _serverConnection->RoomBetsReceived.Remove(*this);
    _serverConnection->Disconnected.Remove(*this);
}

// The pointer leads into roomBets and is valid only until the next reply or a disconnection
// replaces the data.
const GameServer::Models::RoomBetsModel* BetsDataProvider::Find(const std::string& machine) const {
    if (!roomBets) return nullptr;
    const auto found =
        std::ranges::find_if(roomBets->Bets, [&](const auto& entry) { return entry.Name == machine; });
    return found == roomBets->Bets.end() ? nullptr : &*found;
}

// A key that is not a number is logged and skipped.
std::vector<std::int64_t> BetsDataProvider::GetBets(const std::string& machine) const {
    const auto* entry = Find(machine);
    if (!entry) return _betStepsDefault;
    std::vector<std::int64_t> steps;
    for (const auto& [key, crown] : entry->BetToCrowns) {
        if (auto value = Number(key))
            steps.push_back(*value);
        else
            LogHelper::Error("Invalid bet step: " + key, "BetsDataProvider");
    }
    // The keys are text, and as text "1000" comes before "200". BetManager needs the steps in
    // ascending numeric order.
    std::ranges::sort(steps);
    if (!steps.empty()) return steps;
    LogHelper::Error("Invalid bet steps", "BetsDataProvider");
    return _betStepsDefault;
}

std::int32_t BetsDataProvider::GetCrownForBet(std::int64_t bet, const std::string& machine) const {
    if (const auto* entry = Find(machine)) {
        const auto found = entry->BetToCrowns.find(std::to_string(bet));
        return found == entry->BetToCrowns.end() ? 1 : found->second;
    }
    // On the fixed ladder the crown is the step's place counted from 1 and capped at 5: 100 gives
    // 1, 1000 gives 4, 2000 and above give 5. A bet that is not on the ladder gives 0.
    const auto at = std::ranges::find(_betStepsDefault, bet);
    const auto position =
        at == _betStepsDefault.end() ? -1 : static_cast<std::int32_t>(at - _betStepsDefault.begin());
    return std::min(5, position + 1);
}

}  // namespace Quimbel

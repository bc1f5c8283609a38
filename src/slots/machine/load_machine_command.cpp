/*
 * Takes the player into a machine, or turns them away. Execute lets MachineSetup store the names
 * and check the chat ban, and loads a scene only when that returns true. The names go into the
 * shared slot machine model before the load, since the machine's manager reads the server name
 * there when it joins its room. A refusal takes the preloaders down and is announced on the event
 * bus.
 */
#include "slots/machine/load_machine_command.h"

#include <fmt/format.h>

#include "core/bus/events_manager.h"
#include "core/bus/payloads.h"
#include "core/config/app_config.h"
#include "core/dialogs/generic_dialog.h"
#include "core/models/promotions_model.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/models/session_model.h"
#include "core/models/slot_machine_model.h"
#include "core/navigation/ap_screen_manager.h"
#include "core/navigation/preloader_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/bundles/content_bundles.h"
#include "platform/net/http/http_client.h"
#include "platform/services/system/system_bridge.h"
#include "server/connection/base_server_connection.h"

namespace Quimbel {

// The models are looked up once and may be null. The injector is kept by reference, so it has to
// outlive the command; ContentBundles and the system bridge are asked of it when needed.
LoadMachineCommand::LoadMachineCommand(Injector& injector)
    : _injector(injector),
      _sessionModel(injector.TryGet<SessionModel>()),
      _promotionModel(injector.TryGet<PromotionsModel>()),
      _slotMachineModel(injector.TryGet<SlotMachineModel>()),
      _screensAndDialogsModel(injector.TryGet<ScreensAndDialogsModel>()) {}

namespace {

// The lobby raised its preloader before asking for the machine; an entry refused here takes it down.
void HidePreloaders() {
    for (Object* scene : Engine::Current().GetScenes().Loaded())
        for (auto* preloader : scene->GetAllInChildren<PreloaderManager>())
            preloader->GetObject().SetActive(false);
}

}  // namespace

void LoadMachineCommand::Execute(std::string_view, const Payload& payload) {
    const auto machine = payload.As<StartMachineModel>();
    if (!MachineSetup(machine)) {
        // The preloaders go first, so that whoever hears the refusal finds the screen already
        // uncovered.
        HidePreloaders();
        EventsManager::Instance().Publish(EntryRefused, true);
        return;
    }
    if (machine.isReconnect) {
        if (auto* bundles = _injector.TryGet<ContentBundles>())
            bundles->LoadScene(machine.ClientName, LoadMode::Single, true, 100);
        return;
    }
    AP_ScreenManager::Instance().LoadMachineAdditive(machine.ClientName, machine.isLoaded);
}

bool LoadMachineCommand::MachineSetup(const StartMachineModel& machine) {
    if (_slotMachineModel) {
        _slotMachineModel->MachineServerName = machine.ServerName;
        _slotMachineModel->MachineClientName = machine.ClientName;
    }
    // The list is matched on the client name, and a machine that is not on it counts as one
    // without voice chat.
    bool voiceChat = false;
    if (_promotionModel && _promotionModel->LobbyMachinesList) {
        for (const auto& entry : *_promotionModel->LobbyMachinesList) {
            if (entry.Name != machine.ClientName) continue;
            voiceChat = entry.IsVoiceChat;
            break;
        }
    }
    // The ban holds only when the server's user record says so. Without a connection, a session,
    // the user or the variable, the player counts as not banned.
    bool banned = false;
    if (auto* connection = BaseServerConnection::Instance(); connection && _sessionModel) {
        if (const auto user = connection->GetUserById(_sessionModel->ID)) {
            const auto* flag = user->GetVariable("isChatBanned");
            banned = flag && flag->GetBool();
        }
    }
    // Both must be true: a banned player still enters machines without voice chat. The button's
    // callback holds this command, which must therefore live as long as the dialog.
    if (voiceChat && banned) {
        MakeDialog<GenericDialogData>("Uh Oh!", "Sorry, you're currently unable to log in to this machine.",
                                      "OK", nullptr, "Contact Us", [this] { ContactUs(); })
            ->Show();
        return false;
    }
    // The place flags change only past the ban check, so a refused player still counts as being
    // where they were. The machine names stored above do stay.
    if (_screensAndDialogsModel) {
        _screensAndDialogsModel->IsInLobby = false;
        _screensAndDialogsModel->IsInGemClub = false;
        _screensAndDialogsModel->IsInMachine = true;
    }
    return true;
}

void LoadMachineCommand::ContactUs() const {
    // An unknown tier or id is sent as an empty field, not left out, so the address has the same
    // four fields each time.
    std::string tier;
    if (_promotionModel && _promotionModel->LoyaltyParams && _promotionModel->LoyaltyParams->VipLevelName)
        tier = *_promotionModel->LoyaltyParams->VipLevelName;
    // Each value is encoded, so that a tier or an id holding "&" or "=" cannot add or change a field.
    const std::string address =
        fmt::format("{}?cid={}&version={}&app_name={}&tier={}", AppConfig::SupportUrl,
                    UrlEncode(_sessionModel ? _sessionModel->CmsId() : ""), UrlEncode(AppConfig::AppVersion),
                    UrlEncode(AppConfig::AppClientName), UrlEncode(tier));
    if (auto* bridge = _injector.TryGet<ISystemBridge>()) bridge->OpenAddress(address);
}

}  // namespace Quimbel

/*
 * Runs a machine entry as a chain of callbacks. The download and the preloader's entry animation
 * may end in either order, and whichever ends last starts the scene load; a seat reply after that
 * unloads the lobby scenes and destroys this object. Each entry has a number taken from _entry,
 * and the download and scene-load callbacks carry theirs along, so that one from an entry given up
 * since is recognized. A failed download or scene load goes to Abandon, which retires the number
 * and puts the navigation flags back to a lobby.
 */
#include "core/navigation/ap_screen_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>

#include "core/dialogs/generic_dialog.h"
#include "core/models/screens_and_dialogs_model.h"
#include "core/navigation/preloader_manager.h"
#include "platform/engine/base/enum_name.h"
#include "platform/engine/inject/injector.h"
#include "platform/net/bundles/content_bundles.h"
#include "records/game/models/room_models.h"

namespace Quimbel {
namespace {

std::string Lower(std::string text) {
    // The parameter is an unsigned char because std::tolower is undefined for negative values
    // other than EOF, which a plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void AP_ScreenManager::Inject(Injector& injector) {
    BaseBehaviourSingleton::Inject(injector);
    _bundles = injector.TryGet<ContentBundles>();
    _screensAndDialogsModel = injector.TryGet<ScreensAndDialogsModel>();
}

// Listens from the moment it is made: the preloader may end its entry within the same frame.
void AP_ScreenManager::Awake() {
    BaseBehaviourSingleton::Awake();
    // The base Awake can leave this object destroyed, and such a loader must not subscribe to
    // events.
    if (GetObject().IsDestroyed()) return;
    subscribeToEvent(&AP_ScreenManager::OnPreloaderEvent);
    // Any seat reply, successful or not, ends the entry.
    subscribeToEvent<GameServer::Models::TakeSeatResponseModel>(
        [this](const GameServer::Models::TakeSeatResponseModel&) { OnSeatTaken(); });
}

void AP_ScreenManager::LoadMachineAdditive(const std::string& machineName, bool /*isLoaded*/) {
    const std::uint64_t entry = ++_entry;
    DownloadDone = m_IsEnterAnimDone = m_IsExitAnimDone = m_IsSeatTaken = m_isLoadingMachine = false;
    _machineLoaded = false;
    m_machine = machineName;
    m_SceneList.clear();
    for (Object* scene : Engine::Current().GetScenes().Loaded()) {
        if (!scene->IsDestroyed() &&
            std::find(m_SceneList.begin(), m_SceneList.end(), scene) == m_SceneList.end())
            m_SceneList.emplace_back(scene);
    }
    if (!_bundles) {
        Abandon("no content-bundle system");
        return;
    }
    // The handle is kept in the member because OnPreloaderEvent and the preloader's bar both read
    // it while the download runs.
    machineAsyncOperation = _bundles->DownloadDependencies(m_machine);
    machineAsyncOperation->OnCompleted(
        Weak(*this, [this, entry](const Operation& download) { DownloadFinished(entry, download); }));
}

void AP_ScreenManager::DownloadFinished(std::uint64_t entry, const Operation& download) {
    if (entry != _entry) return;
    DownloadDone = true;
    if (!download.Succeeded()) {
        Abandon(download.Error());
        return;
    }
    // With the animation still playing nothing starts here; OnPreloaderEvent then makes the call.
    // The m_isLoadingMachine flag keeps the two paths from loading the scene twice.
    if (m_IsEnterAnimDone && !m_isLoadingMachine) LoadMachine();
}

void AP_ScreenManager::OnPreloaderEvent(const PreloaderEvent& event) {
    if (event.Data == "EnterAnimationEnded") {
        m_IsEnterAnimDone = true;
        // DownloadDone is also set by a failed download, so success is asked of the handle itself.
        // After Abandon the handle is null, and a late animation event starts nothing.
        const bool downloaded = machineAsyncOperation && machineAsyncOperation->Succeeded();
        if (DownloadDone && downloaded && !m_isLoadingMachine) LoadMachine();
    }
    if (event.Data == "AnimationEnded") m_IsExitAnimDone = true;
    if (m_IsSeatTaken) RemovePreloader();
}

void AP_ScreenManager::LoadMachine() {
    m_isLoadingMachine = true;
    SceneLoadHandle load = _bundles->LoadScene(m_machine, LoadMode::Additive, false, 100);
    // The load holds this callback, so the callback holds the load only weakly; a strong handle
    // here would have the load keep itself alive.
    load->OnCompleted(
        Weak(*this, [this, entry = _entry, weak = std::weak_ptr<SceneLoad>(load)](const Operation&) {
            if (SceneLoadHandle done = weak.lock()) MachineLoaded(entry, done);
        }));
}

void AP_ScreenManager::MachineLoaded(std::uint64_t entry, SceneLoadHandle load) {
    if (entry != _entry) {
        // Built for an entry given up since: it stays hidden, so take it away again.
        if (load->Scene) Engine::Current().GetScenes().Unload(*load->Scene);
        return;
    }
    if (!load->Succeeded() || !load->Scene) {
        Abandon(load->Error());
        return;
    }
    // The scene is shown only here, after the entry number and the result have been checked. From
    // now on a seat reply counts.
    load->Activate();
    m_SceneList.emplace_back(load->Scene);
    _machineLoaded = true;
}

void AP_ScreenManager::OnSeatTaken() {
    if (!_machineLoaded) return;
    m_IsSeatTaken = true;
    RemovePreloader();
}

void AP_ScreenManager::checkReady() {
    if (m_IsSeatTaken) RemovePreloader();
}

// The player stays in the lobby they came from, with its preloader down, and hears why.
void AP_ScreenManager::Abandon(const std::string& error) {
    // Logged first, since the error text may belong to the operation that is released below.
    logError(fmt::format("The machine '{}' couldn't be opened: {}", m_machine, error));
    // Retires the entry: if it was number 4, the counter now reads 5 and a callback still carrying
    // 4 no longer matches.
    ++_entry;
    machineAsyncOperation.reset();
    // The lobby that showed the preloader is the one the player came from.
    bool fromVipLobby = false;
    // Only a scene that holds a preloader can mark the VIP lobby as the origin. If none does, the
    // flags fall back to the ordinary lobby.
    for (const Ref<Object>& scene : m_SceneList) {
        if (!scene) continue;
        for (auto* preloader : scene->GetAllInChildren<PreloaderManager>()) {
            fromVipLobby = fromVipLobby || scene->Name() == EnumName(eScreenType::GemClubLobby);
            preloader->GetObject().SetActive(false);
        }
    }
    if (ScreensAndDialogsModel* model = _screensAndDialogsModel) {
        model->IsInMachine = false;
        model->IsInZelvo = false;
        model->IsInGemClub = fromVipLobby;
        model->IsInLobby = !fromVipLobby;
    }
    if (DialogManager::Exists()) DialogManager::Instance().HideLoading();
    MakeDialog<GenericDialogData>("Oops!", "This machine couldn't be opened.\nPlease try again in a moment.",
                                  "OK")
        ->Show();
}

void AP_ScreenManager::RemovePreloader() {
    RemoveScenes(EnumName(eScreenType::Lobby));
    machineAsyncOperation.reset();
    // Comes last, after the lobby scenes are unloaded and the download handle is released.
    GetObject().Destroy();
}

void AP_ScreenManager::RemoveScenes(const std::string& text) {
    const std::string wanted = Lower(text);
    std::vector<Ref<Object>> kept;
    for (std::size_t i = 0; i < m_SceneList.size(); ++i) {
        const Ref<Object>& scene = m_SceneList[i];
        // A scene destroyed since the entry began reads as null and drops out of the list.
        if (!scene) continue;
        const std::string name = Lower(scene->Name());
        log(fmt::format("SceneList[{}] = {}", i, name));
        // A match anywhere in the name is enough and case is ignored, so "lobby" also finds a
        // scene called "GemClubLobby".
        if (name.find(wanted) != std::string::npos) {
            Engine::Current().GetScenes().Unload(*scene);
        } else {
            kept.push_back(scene);
        }
    }
    m_SceneList = std::move(kept);
}

}  // namespace Quimbel

#pragma once

#include <string>
#include <string_view>

#include "core/bus/command.h"
#include "core/models/screens_and_dialogs_model.h"

namespace Quimbel {

class ContentBundles;
class Operation;
class EventsManager;
class Injector;
class SessionModel;

// "GO_TO_SCREEN": keeps the navigation flags up to date and loads the target screen in place of the
// loaded ones. The payload is an eScreenType, or a text naming a machine's scene.
class GoToScreenCommand final : public ICommand {
public:
    explicit GoToScreenCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    void Follow(const std::string& address, ScreensAndDialogsModel before, const Operation& load);

    ScreensAndDialogsModel* _screensAndDialogsModel;
    SessionModel* _sessionModel;
    ContentBundles* _bundles;
};

// "GO_BACK": what the back key means where the player is.
class GoBackCommand final : public ICommand {
public:
    explicit GoBackCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;
    void ShowQuitValidationDialog();

private:
    EventsManager* _eventsManager;
    ScreensAndDialogsModel* _screensAndDialogModel;
    SessionModel* _sessionModel;
};

// "SETTINGS_TOGGLE": the lobby's settings window reports its new open state.
class ToggleSettingsCommand final : public ICommand {
public:
    explicit ToggleSettingsCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _eventsManager;
    ScreensAndDialogsModel* _dialogsAndScreensModel;
};

}  // namespace Quimbel

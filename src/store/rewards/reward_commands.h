#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class Injector;
class PromotionsModel;
class SessionModel;

// The free rewards: each request command sends its gateway operation and turns the reply into the
// success event, or closes the dialog that asked and explains. Only an accepted reply is a success.
class SpecialOfferBonusRequestCommand final : public ICommand {
public:
    explicit SpecialOfferBonusRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    PromotionsModel* _promotionsModel;
    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    ApiService* _apiService;
};

class CollectCampaignBonusRequestCommand final : public ICommand {
public:
    explicit CollectCampaignBonusRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    ApiService* _apiService;
};

class CollectPersonalOfferRequestCommand final : public ICommand {
public:
    explicit CollectPersonalOfferRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    ApiService* _apiService;
};

// The replies again, by their type, for the open dialog.
class CollectCampaignBonusResponseCommand final : public ICommand {
public:
    explicit CollectCampaignBonusResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _eventsManager;
};

class CollectPersonalOfferResponseCommand final : public ICommand {
public:
    explicit CollectPersonalOfferResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _eventsManager;
};

// A smart link's reward code, redeemed through the gateway, whose client shows the outcome.
class SmartLinkCollectRequestCommand final : public ICommand {
public:
    explicit SmartLinkCollectRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    SessionModel* _sessionModel;
    EventsManager* _eventsManager;
    ApiService* _apiService;
};

// A redemption's reply, by its type for the open smart-link dialog, or the error that explains it.
class SmartLinkCollectResponseCommand final : public ICommand {
public:
    explicit SmartLinkCollectResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _eventsManager;
    PromotionsModel* _promotionsModel;
};

}  // namespace Quimbel

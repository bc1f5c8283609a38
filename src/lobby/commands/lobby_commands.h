#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ApiService;
class BaseServerConnection;
class EventsManager;
class Injector;
class SessionModel;
struct PromotionsModel;

// "CONTEST_UPDATE": asks the game server for the contest state of a machine (text: its server name).
class ContestUpdateRequestCommand final : public ICommand {
public:
    explicit ContestUpdateRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    BaseServerConnection* _connection;
};

// "RUDE_STATE": asks the game server for the jewels event of a machine (text: its server name).
class RudeStateRequestCommand final : public ICommand {
public:
    explicit RudeStateRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    BaseServerConnection* _connection;
};

// "DAILY_WHEEL_COLLECTED": the daily wheel is next there in twelve hours.
class DailyWheelCollectedCommand final : public ICommand {
public:
    explicit DailyWheelCollectedCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    PromotionsModel* _promotions;
};

// The gateway's promotions of one trigger: the request asks, the response stores and tells the screens.
class WhatsHotRequestCommand final : public ICommand {
public:
    explicit WhatsHotRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    ApiService* _api;
    SessionModel* _session;
};

class WhatsHotResponseCommand final : public ICommand {
public:
    explicit WhatsHotResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    PromotionsModel* _promotions;
    EventsManager* _events;
};

class GemClubDataRequestCommand final : public ICommand {
public:
    explicit GemClubDataRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    ApiService* _api;
    SessionModel* _session;
};

class GemClubDataResponseCommand final : public ICommand {
public:
    explicit GemClubDataResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    PromotionsModel* _promotions;
    EventsManager* _events;
};

// The promo box's banners.
class PromoBoxRequestCommand final : public ICommand {
public:
    explicit PromoBoxRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    ApiService* _api;
};

class PromoBoxResponseCommand final : public ICommand {
public:
    explicit PromoBoxResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _events;
};

// The club's bonus game is paid by the gateway; the coins come with the server's balance update.
class CollectGemClubBonusGameRequestCommand final : public ICommand {
public:
    explicit CollectGemClubBonusGameRequestCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    ApiService* _api;
    SessionModel* _session;
    EventsManager* _events;
};

class CollectGemClubBonusGameResponseCommand final : public ICommand {
public:
    explicit CollectGemClubBonusGameResponseCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    EventsManager* _events;
};

}  // namespace Quimbel

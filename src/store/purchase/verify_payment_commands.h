#pragma once

#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class ApiService;
class EventsManager;
class Injector;
class SessionModel;
struct PurchaseVerification;

// "VERIFY_PAYMENT_ANDROID" and "VERIFY_PAYMENT_APPLE": the receipt goes to the gateway, and only an
// accepted reply confirms the purchase to the store and forgets what would recover it. Any other
// outcome is published as a failure and the purchase stays open at the store, so that the next
// set-up hands it over again.
class VerifyPaymentAndroidCommand final : public ICommand {
public:
    explicit VerifyPaymentAndroidCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    SessionModel* _sessionModel;
    ApiService* _apiService;
    EventsManager* _eventsManager;
};

class VerifyPaymentAppleCommand final : public ICommand {
public:
    explicit VerifyPaymentAppleCommand(Injector& injector);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    SessionModel* _sessionModel;
    ApiService* _apiService;
    EventsManager* _eventsManager;
};

}  // namespace Quimbel

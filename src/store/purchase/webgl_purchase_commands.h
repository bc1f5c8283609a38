#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/bus/command.h"

namespace Quimbel {

class EventsManager;
class Injector;

// The hosting page's result of a payment; the commands read its status and amount.
struct WebGLPurchaseResponseVo {
    std::optional<std::string> Amount;  // "amount": a decimal number in text
    std::optional<std::string> Currency;
    std::optional<std::int64_t> PaymentId;  // "payment_id"
    std::optional<std::string> Quantity;
    std::optional<std::string> RequestId;      // "request_id"
    std::optional<std::string> SignedRequest;  // "signed_request"
    std::optional<std::string> Status;         // "completed" for a paid one
    std::optional<std::string> ErrorMessage;   // "message"
};
// None when the text is not a JSON object.
std::optional<WebGLPurchaseResponseVo> ReadWebGLPurchaseResponse(std::string_view text);

// The web build's purchase results: "completed" is a paid purchase, published like a verified one;
// anything else, or a text that does not read, is a failure with its message and a way back to the
// lobby. The coin and offer results close the current dialog first; the fire wheel's keeps it.
class WebGLPurchaseResponseCommand : public ICommand {
public:
    WebGLPurchaseResponseCommand(Injector& injector, bool closesDialog);
    void Execute(std::string_view notificationName, const Payload& payload) override;

private:
    void Fail(const std::optional<std::string>& amount) const;

    EventsManager* _eventsManager;
    bool _closesDialog;
};

class WebGLPurchaseCoinResponseCommand final : public WebGLPurchaseResponseCommand {
public:
    explicit WebGLPurchaseCoinResponseCommand(Injector& injector)
        : WebGLPurchaseResponseCommand(injector, true) {}
};
class WebGLPurchaseSpecialOfferResponseCommand final : public WebGLPurchaseResponseCommand {
public:
    explicit WebGLPurchaseSpecialOfferResponseCommand(Injector& injector)
        : WebGLPurchaseResponseCommand(injector, true) {}
};
class WebGLPurchaseFireSpinResponseCommand final : public WebGLPurchaseResponseCommand {
public:
    explicit WebGLPurchaseFireSpinResponseCommand(Injector& injector)
        : WebGLPurchaseResponseCommand(injector, false) {}
};

// The requests in the other direction: the page starts its payments itself, so these do nothing.
class WebGLPurchaseCoinRequestCommand final : public ICommand {
public:
    void Execute(std::string_view, const Payload&) override {}
};
class WebGLPurchaseFireSpinRequestCommand final : public ICommand {
public:
    void Execute(std::string_view, const Payload&) override {}
};
class WebGLPurchaseSpecialOfferRequestCommand final : public ICommand {
public:
    void Execute(std::string_view, const Payload&) override {}
};

}  // namespace Quimbel

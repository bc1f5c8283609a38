#include "login/services/deep_link_service.h"

#include "core/bus/events_manager.h"
#include "core/bus/events_names.h"
#include "core/models/session_model.h"
#include "platform/engine/base/app_local.h"
#include "platform/engine/inject/injector.h"
#include "server/api/api_service.h"

namespace Quimbel::Services {
namespace {

// A type of its own, since an application keeps one value per type.
struct PendingReward {
    std::optional<std::string> Code;
};

}  // namespace

DeepLinkService::DeepLinkService(Injector& injector)
    : _sessionModel(&injector.Get<SessionModel>()),
      _eventsManager(&injector.Get<EventsManager>()),
      _apiService(&injector.Get<ApiService>()) {}

std::optional<std::string>& DeepLinkService::RewardKey() {
    return AppLocal<PendingReward>().Code;
}

bool DeepLinkService::CanRedeem(const SessionModel& session) {
    return session.Initialized() && !session.CmsId().empty();
}

void DeepLinkService::Initialize() {
    _sessionModel->SetDeepLinkParams(SessionParams());
    // The login screen starts at every logout; one subscription serves them all.
    if (_listening) return;
    _listening = true;
    _eventsManager->Subscribe<bool>(EventsNames::InitalizedEvent, [self = Ref(*this)](bool flag) {
        if (self) self->onInit(flag);
    });
}

void DeepLinkService::onInit(bool flag) {
    std::optional<std::string>& key = RewardKey();
    if (!flag || !key || !CanRedeem(*_sessionModel)) return;
    const std::string code = std::move(*key);
    key.reset();
    _apiService->CollectSmartLink(_sessionModel->CmsId(), code);
}

}  // namespace Quimbel::Services

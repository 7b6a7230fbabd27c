/*
 * Each show is answered synchronously: the listener kept by init runs before show returns, after
 * the request is traced; a show without a listener is traced and nothing more.
 */
#include "engine/ad_service.h"

#include <nlohmann/json.hpp>

namespace engine {

void AdService::init(const std::string& provider, [[maybe_unused]] const std::string& unitId,
                     AdListener listener) {
  listener_ = std::move(listener);
  trace_.event("adInit", {{"provider", provider}});
}

void AdService::show(const std::string& type, double x, double y, std::optional<std::string> appId) {
  nlohmann::json fields = {{"type", type}, {"x", x}, {"y", y}};
  if (appId) fields["appId"] = std::move(*appId);
  trace_.event("adShow", std::move(fields));
  if (listener_) listener_(AdEvent{.isError = true, .response = "no ad available"});
}

}  // namespace engine

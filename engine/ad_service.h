#pragma once

#include "engine/trace.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// An outcome of an ad request, as the ad network would report it.
struct AdEvent {
  bool isError = false;
  std::string response;
};

using AdListener = std::function<void(const AdEvent&)>;

// The ad network's client. The desktop game has no ad network: requests are
// traced and every one is answered with "no ad available". Nothing goes out
// over the network.
class AdService {
 public:
  explicit AdService(Trace& trace) : trace_(trace) {}

  void init(const std::string& provider, const std::string& unitId, AdListener listener);

  // Requests an ad of `type` ("banner") with its top-left corner at (x, y);
  // `appId`, when given, names the ad unit in place of the one from init.
  void show(const std::string& type, double x, double y, std::optional<std::string> appId = std::nullopt);

 private:
  Trace& trace_;
  AdListener listener_;
};

}  // namespace engine

#pragma once

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

// The run's trace: JSON Lines, one event an object, each stamped with the
// frame it happened on ("f") and its name ("ev"). Tests may also keep the
// events in memory.
class Trace {
 public:
  Trace() = default;
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  // Starts writing to a file; false when it cannot be created.
  bool open(const std::filesystem::path& file);
  void keepInMemory(bool keep) { keeping_ = keep; }

  void setFrame(long frame) { frame_ = frame; }
  long frame() const { return frame_; }

  void event(std::string_view ev, nlohmann::json fields = nlohmann::json::object());
  // Nothing is written after this: the run has ended.
  void finish() { finished_ = true; }

  // The events kept in memory, oldest first.
  const std::vector<nlohmann::ordered_json>& events() const { return kept_; }
  void clearKept() { kept_.clear(); }

 private:
  std::FILE* file_ = nullptr;
  bool keeping_ = false;
  bool finished_ = false;
  long frame_ = 0;
  std::vector<nlohmann::ordered_json> kept_;
};

}  // namespace engine

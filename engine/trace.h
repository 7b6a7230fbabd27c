#pragma once

// Only the names: the few files that write events include the whole JSON
// library, which costs every other file seconds to compile.
#include <nlohmann/json_fwd.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The run's trace: JSON Lines, one event an object, each stamped with the
// frame it happened on ("f") and its name ("ev"). Any text may be given:
// bytes that are not UTF-8 are written as U+FFFD. Tests may also keep the
// events in memory.
class Trace {
 public:
  Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;
  ~Trace();

  // Starts writing to a file; false when it cannot be created.
  bool open(const std::filesystem::path& file);
  // Whether a write to the file failed, and why; nothing is written after that.
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }
  void keepInMemory(bool keep) { keeping_ = keep; }

  void setFrame(long frame) { frame_ = frame; }
  long frame() const { return frame_; }

  void event(std::string_view ev);
  void event(std::string_view ev, nlohmann::json fields);
  // Nothing is written after this: the run has ended and the file is closed.
  void finish();

  // The events kept in memory, oldest first.
  const std::vector<nlohmann::ordered_json>& events() const { return kept_; }
  void clearKept();

 private:
  void fail();

  std::FILE* file_ = nullptr;
  std::string failure_;
  bool keeping_ = false;
  bool finished_ = false;
  long frame_ = 0;
  std::vector<nlohmann::ordered_json> kept_;
};

}  // namespace engine

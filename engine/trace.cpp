#include "engine/trace.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

namespace engine {

Trace::Trace() = default;

Trace::~Trace() {
  if (file_) std::fclose(file_);
}

bool Trace::open(const std::filesystem::path& file) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(file.c_str(), "w");
  if (!file_) fail();
  return file_ != nullptr;
}

void Trace::fail() {
  if (failure_.empty()) failure_ = errno ? std::strerror(errno) : "write failed";
}

void Trace::event(std::string_view ev) { event(ev, nlohmann::json::object()); }

void Trace::event(std::string_view ev, nlohmann::json fields) {
  if (finished_ || (!file_ && !keeping_)) return;
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["f"] = frame_;
  line["ev"] = ev;
  for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  if (file_ && !failed()) {
    // Text that is not UTF-8 (a configuration value, a file name) is written
    // with U+FFFD in place of its bad bytes instead of ending the run.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fflush(file_) != 0) fail();
  }
  if (keeping_) kept_.push_back(std::move(line));
}

void Trace::clearKept() { kept_.clear(); }

void Trace::finish() {
  finished_ = true;
  if (!file_) return;
  errno = 0;
  if (std::fclose(file_) != 0) fail();
  // Keeps the destructor from closing the file a second time.
  file_ = nullptr;
}

}  // namespace engine

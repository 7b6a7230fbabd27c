#include "engine/trace.h"

namespace engine {

Trace::~Trace() {
  if (file_) std::fclose(file_);
}

bool Trace::open(const std::filesystem::path& file) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(file.c_str(), "w");
  return file_ != nullptr;
}

void Trace::event(std::string_view ev, nlohmann::json fields) {
  if (finished_ || (!file_ && !keeping_)) return;
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["f"] = frame_;
  line["ev"] = ev;
  for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  if (file_) {
    const std::string text = line.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
  }
  if (keeping_) kept_.push_back(std::move(line));
}

}  // namespace engine

#include "engine/log.h"

#include "engine/trace.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace engine {

namespace {

const char* nameOf(LogLevel level) { return level == LogLevel::error ? "error" : "warning"; }

}  // namespace

void Log::write(const std::string& text) const {
  // One call: stdio locks the stream for it, so lines of two threads never mix.
  if (source_.empty()) std::fprintf(stderr, "%s\n", text.c_str());
  else std::fprintf(stderr, "%s: %s\n", source_.c_str(), text.c_str());
}

void Log::report(LogLevel level, const std::string& text) const {
  write(text);
  if (trace_) trace_->event("log", {{"level", nameOf(level)}, {"message", text}});
}

}  // namespace engine

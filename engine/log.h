#pragma once

#include <string>

namespace engine {

class Trace;

enum class LogLevel { warning, error };

// Lines for whoever runs the game, on standard error as "source: text" (the
// text alone when the log has no source's name). What
// a player or a test should know of (a missing picture, sound or font, a
// refused file) is reported instead: the same line, and the trace event
// {"ev":"log","level":...,"message":text} on the frame it happened.
//
// A log is a small value: the engine makes one under its own name, and the
// services take copies under theirs. A line is written in one call, so any
// thread may write; only the frame's thread reports, as the trace is its own.
class Log {
 public:
  // Without a trace (before there is an engine) a report is only its line.
  explicit Log(std::string source, Trace* trace = nullptr) : source_(std::move(source)), trace_(trace) {}

  // The same log, its lines under another source's name.
  Log under(std::string source) const { return Log(std::move(source), trace_); }

  void write(const std::string& text) const;
  void report(LogLevel level, const std::string& text) const;

 private:
  std::string source_;
  Trace* trace_;
};

}  // namespace engine

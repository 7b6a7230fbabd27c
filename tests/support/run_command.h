#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// A shell command's exit status (-1 when it did not exit by itself) and its
// standard output and error, mixed.
struct CommandResult {
  int status = -1;
  std::string output;
};

inline CommandResult runCommand(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  const int wait = ::pclose(pipe);
  if (WIFEXITED(wait)) result.status = WEXITSTATUS(wait);
  return result;
}

// A word for the shell, quoted.
inline std::string quoted(const std::string& word) {
  std::string out = "'";
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

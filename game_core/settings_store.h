#pragma once

#include "engine/log.h"
#include "engine/trace.h"

#include <filesystem>
#include <set>
#include <string>

namespace game_core {

// The player's settings: one whole number per small text file in the
// documents directory, named by its key and holding only decimal digits.
// A key that was never stored reads as "1". Writes replace a file whole, so
// a crash or a full disk leaves either the old value or the new one.
class SettingsStore {
 public:
  // What cannot be read or written is told of on `log`.
  SettingsStore(std::filesystem::path documentsDir, engine::Trace& trace, engine::Log log);

  // No stored value is longer than this; a longer file holds none.
  static constexpr std::size_t longestValue = 64;

  // The file's whole text. A missing file is created holding "1" and "1" is
  // returned; an empty file gives empty text and stays as it is. A file that
  // is not a plain file, or is longer than `longestValue`, reads as "1", is
  // left alone and is reported to the log once a run.
  std::string loadValue(const std::string& fileName);

  // The stored value as a whole number, white space around it allowed; text
  // that holds no number reads as 1, the first value of every key. Digits
  // beyond the range of a number read as its nearest end.
  long long loadNumber(const std::string& fileName);
  // The same, brought into [lowest, highest]. The file is not rewritten.
  long long loadNumber(const std::string& fileName, long long lowest, long long highest);

  // The number a stored text holds, as loadNumber reads it.
  static long long numberIn(const std::string& text);
  // The text without the white space around it.
  static std::string trimmed(const std::string& text);

  // Replaces the file's text with the decimal digits of `value`. When the
  // write fails the old value stays. A file that exists but cannot be opened
  // for reading is never replaced: the save is refused and told of.
  void saveValue(const std::string& fileName, long long value);

  // Deletes the temporary files of writes that were cut short: those whose
  // writer has ended. Another running instance's write in progress stays.
  void removeLeftovers();

 private:
  std::string readFile(const std::string& fileName);
  bool writeFile(const std::string& fileName, const std::string& text);

  std::filesystem::path dir_;
  engine::Trace& trace_;
  engine::Log log_;
  std::set<std::string> toldOf_;
};

}  // namespace game_core

#pragma once

#include "engine/trace.h"

#include <filesystem>
#include <string>

namespace front_end {

// The player's settings: one whole number per small text file in the
// documents directory, named by its key and holding only decimal digits.
// A key that was never stored reads as "1". Writes replace a file whole, so
// a crash or a full disk leaves either the old value or the new one.
class SettingsStore {
 public:
  SettingsStore(std::filesystem::path documentsDir, engine::Trace& trace);

  // The file's whole text. A missing file is created holding "1" and "1" is
  // returned; an empty file gives empty text and stays as it is.
  std::string loadValue(const std::string& fileName);

  // The stored value as a whole number; text that is not one reads as 1,
  // the first value of every key.
  long long loadNumber(const std::string& fileName);

  // Replaces the file's text with the decimal digits of `value`. When the
  // write fails the old value stays.
  void saveValue(const std::string& fileName, long long value);

  // Deletes the temporary files of writes that were cut short.
  void removeLeftovers();

 private:
  bool writeFile(const std::string& fileName, const std::string& text);

  std::filesystem::path dir_;
  engine::Trace& trace_;
};

}  // namespace front_end

#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What became of a durable replace.
struct ReplaceResult {
  const char* failure = nullptr;  // what failed, or null when the file holds the new text
  int error = 0;                  // errno of the failure, or of the folder sync
  bool folderSynced = true;       // false: a power cut might still bring back the old text

  explicit operator bool() const { return failure == nullptr; }
};

// Replaces the whole of `file` with `text` so that it holds either its old
// text or the new one, whatever happens: the text goes into a temporary file
// beside it, which is synced and renamed over it. The temporary file is
// ".NAME.tmp-PID-XXXXXX", PID being the writer's process id, so that a
// leftover of a write cut short can be told from one still being written.
ReplaceResult replaceFileDurably(const std::filesystem::path& file, const std::string& text);

// Whether `name` is the temporary file of a write that no live process owns:
// its writer ended before renaming it (old temporary files, without a
// process id, count as ended).
bool isAbandonedTemporary(const std::string& name);

}  // namespace engine

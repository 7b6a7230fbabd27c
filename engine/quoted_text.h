#pragma once

#include <string>
#include <string_view>

namespace engine {

// `text` in double quotes for a message on a terminal: control bytes (C0,
// DEL and C1) and bytes that are not UTF-8 are written as \xNN and a
// backslash as \\, so a hostile name cannot move the cursor or clear the
// screen. Printable text, UTF-8 included, stays as it is.
std::string quotedText(std::string_view text);

}  // namespace engine

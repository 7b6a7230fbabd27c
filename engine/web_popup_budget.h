#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// What one page of a web popup may take. A real page is far below every
// limit; the limits keep a hostile page from freezing the game or eating its
// memory while litehtml parses, lays out and draws it. A page over any of
// them is refused like a missing page.
inline constexpr std::size_t pageTextLimit = 64 * 1024;  // bytes of the page and its style sheets together
// Elements and words: more than a popup, at most the screen, can show, and
// about 10 ms of layout. litehtml lays a table's content out several times
// over, so the time doubles with every table around an element: inside the
// page's tables, an element counts as 2 to the power of their number.
inline constexpr int pageElementLimit = 300;
inline constexpr int pageDepthLimit = 32;  // elements inside one another
inline constexpr int pageStyleSheetLimit = 16;  // style sheets imported, each one once
// Pixels of all the page's pictures, twice-size twins included, and the
// longest side of one (Cairo's own limit).
inline constexpr std::int64_t pagePicturePixelLimit = 4 * 1024 * 1024;
inline constexpr int pictureSideLimit = 32767;

// Why a page's markup is over the budget, found by a quick scan before it is
// parsed: its size, or more elements and words than the limit. Empty when it
// is within.
std::string markupOverBudget(std::string_view html);

}  // namespace engine

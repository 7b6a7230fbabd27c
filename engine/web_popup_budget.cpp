#include "engine/web_popup_budget.h"

#include <cctype>

namespace engine {

namespace {

bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Where the tag that opens at `at` ends: one past its '>', quoted attribute
// values skipped.
std::size_t tagEnd(std::string_view html, std::size_t at) {
  char quote = 0;
  for (std::size_t i = at; i < html.size(); ++i) {
    const char c = html[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return html.size();
}

}  // namespace

std::string markupOverBudget(std::string_view html) {
  if (html.size() > pageTextLimit) return "is larger than " + std::to_string(pageTextLimit) + " bytes";
  // Each tag and each word becomes one of litehtml's elements; end tags,
  // comments and declarations do not.
  int elements = 0;
  bool inWord = false;
  std::size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '<' && i + 1 < html.size() && (isLetter(html[i + 1]) || html[i + 1] == '/' || html[i + 1] == '!')) {
      inWord = false;
      if (isLetter(html[i + 1])) ++elements;
      if (html.substr(i, 4) == "<!--") {
        const std::size_t close = html.find("-->", i + 4);
        i = close == std::string_view::npos ? html.size() : close + 3;
      } else {
        i = tagEnd(html, i);
      }
      continue;
    }
    if (isSpace(c)) inWord = false;
    else if (!inWord) {
      inWord = true;
      ++elements;
    }
    ++i;
  }
  if (elements > pageElementLimit) return "has more than " + std::to_string(pageElementLimit) + " elements and words";
  return "";
}

}  // namespace engine

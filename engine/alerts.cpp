/*
 * Keeps the open alerts as a stack whose last entry is the one laid out and chosen from. choose
 * and dismiss both end in close, which takes the alert off the stack before its listener runs. The
 * layout is computed afresh from the top alert on each call, and buttonAt tests touches against
 * that same layout.
 */
#include "engine/alerts.h"

#include "engine/fonts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace engine {

void Alerts::show(std::string title, std::string message, std::vector<std::string> buttons,
                  std::function<void(const AlertEvent&)> listener) {
  trace_.event("alert", {{"title", title}, {"message", message}, {"buttons", buttons}});
  open_.push_back({std::move(title), std::move(message), std::move(buttons), std::move(listener), owner_});
}

void Alerts::choose(int index) {
  // An index outside 1 to the number of buttons is ignored and the alert stays open.
  if (open_.empty() || index < 1 || index > int(open_.back().buttons.size())) return;
  trace_.event("alertChoice", {{"index", index}});
  close({"clicked", index});
}

void Alerts::dismiss() {
  if (!open_.empty()) close({"cancelled", 0});
}

// Needs an open alert, which both callers check. The alert is moved out and popped first, so its
// listener can open another alert without disturbing the one being closed.
void Alerts::close(AlertEvent event) {
  Alert alert = std::move(open_.back());
  open_.pop_back();
  if (alert.listener) {
    alert.listener(event);
    hook_();
  }
}

// Removes the owner's alerts anywhere in the stack, without calling their listeners or the hook.
void Alerts::closeOwnedBy(Owner owner) {
  std::erase_if(open_, [owner](const Alert& alert) { return alert.owner == owner; });
}

namespace {

// Fills each line greedily. A word wider than the limit still gets a line of its own, and line
// breaks in the text count as plain spaces.
std::vector<std::string> wrap(Fonts& fonts, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word, line;
  while (words >> word) {
    const std::string candidate = line.empty() ? word : line + " " + word;
    if (!line.empty() && fonts.measure("Arial", Alerts::messageSize, candidate).x > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = candidate;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

AlertLayout Alerts::layout(Fonts& fonts) const {
  AlertLayout result;
  if (open_.empty()) return result;
  const Alert& alert = open_.back();
  constexpr double panelWidth = 300, padding = 12, lineHeight = 18, buttonHeight = 30, gap = 6;
  result.messageLines = wrap(fonts, alert.message, panelWidth - 2 * padding);
  // Two buttons sit side by side; one or three and more are stacked.
  const bool sideBySide = alert.buttons.size() == 2;
  const double buttonRows = sideBySide ? 1 : double(alert.buttons.size());
  // With two message lines and two buttons this is 12 + 24 + 36 + 12 + 36 + 12 = 132, so the
  // panel's top is at 94 and the buttons' at 178.
  const double height = padding + 24 + lineHeight * double(result.messageLines.size()) + padding +
                        buttonRows * (buttonHeight + gap) + padding;
  const double left = (480 - panelWidth) / 2;
  const double top = std::max(4.0, (320 - height) / 2);
  result.panel = {left, top, left + panelWidth, top + height};
  result.titleAt = {240, top + padding};
  double y = top + padding + 24;
  for (std::size_t i = 0; i < result.messageLines.size(); ++i, y += lineHeight) result.lineAt.push_back({240, y});
  y += padding;
  const double innerWidth = panelWidth - 2 * padding;
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    if (sideBySide) {
      const double w = (innerWidth - gap) / 2;
      const double bx = left + padding + double(i) * (w + gap);
      result.buttons.push_back({bx, y, bx + w, y + buttonHeight});
    } else {
      result.buttons.push_back({left + padding, y, left + padding + innerWidth, y + buttonHeight});
      y += buttonHeight + gap;
    }
  }
  return result;
}

std::optional<int> Alerts::buttonAt(Fonts& fonts, double x, double y) const {
  const AlertLayout parts = layout(fonts);
  for (std::size_t i = 0; i < parts.buttons.size(); ++i)
    if (parts.buttons[i].contains(x, y)) return int(i) + 1;
  return std::nullopt;
}

}  // namespace engine

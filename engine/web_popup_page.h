#pragma once

#include "engine/web_popup_container.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

// One page of a web popup, parsed and laid out by litehtml at the popup's
// width in content pixels. Touches on it follow its links; drawing goes to a
// Cairo context whose transform maps content pixels to the output's. A page
// over its budget (web_popup_budget.h) is refused before it is laid out.
class WebPopupPage {
 public:
  WebPopupPage(const PageFiles& files, const std::string& html, const std::string& url, int width, int height);
  WebPopupPage(const WebPopupPage&) = delete;
  WebPopupPage& operator=(const WebPopupPage&) = delete;

  // Why the page was refused, in words; empty when it was laid out.
  const std::string& refusal() const { return refusal_; }

  void press(int x, int y);
  // The absolute URL of the link the touch released on, if it pressed there too.
  std::optional<std::string> release(int x, int y);
  void leave();

  void paint(cairo_t* cr) const;

 private:
  WebPopupContainer container_;
  litehtml::document::ptr document_;
  int width_, height_;
  std::string refusal_;
};

}  // namespace engine

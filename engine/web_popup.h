#pragma once

#include "engine/display_object.h"
#include "engine/ownership.h"
#include "engine/touch_event.h"
#include "engine/web_popup_urls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Device;
class Trace;
class WebPopupPage;

// A URL that a web popup is about to load: its first page, or a link touched.
struct UrlRequestEvent {
  std::string url;  // absolute
};

// Whether the popup may go on to the URL.
using UrlRequestListener = std::function<bool(const UrlRequestEvent&)>;

struct WebPopupOptions {
  double left = 0, top = 0, width = 0, height = 0;  // content pixels
  std::string page;                                 // path below the resource directory
  bool hasBackground = true;                        // false: the page's own transparency shows the game
  UrlRequestListener urlRequest;                    // none: every URL is allowed
};

// The embedded web popup: a rectangle over the screen showing a local page,
// drawn above the display list. At most one is open; showing another closes
// it, and closing takes no handle. Before any URL loads, its first page
// included, the popup asks its listener; an allowed local page loads in the
// popup, an allowed outside URL goes to the device's link opener. Only files
// below the resource directory are ever loaded, and only pages within their
// budget; a refused page leaves the popup as it was, and a popup that shows
// no page draws nothing and takes no touches.
//
// A popup belongs to whoever was running when it was shown, as timers do:
// the start-up script or one scene visit, whose end closes it. The app's own
// popup, shown by `showForApp`, no scene owns.
class WebPopups {
 public:
  WebPopups(Trace& trace, Log log, Device& device, const std::filesystem::path& resourceDir);
  ~WebPopups();
  WebPopups(const WebPopups&) = delete;
  WebPopups& operator=(const WebPopups&) = delete;

  void show(WebPopupOptions options);
  void showForApp(WebPopupOptions options);
  // Closing when none is open does nothing.
  void close();
  bool isOpen() const { return open_ != nullptr; }

  // The open popup: where it is, the page it shows, and a number that changes
  // whenever what it shows does.
  Bounds bounds() const;
  const std::string& page() const;
  bool hasBackground() const;
  const WebPopupPage* content() const;
  std::uint64_t version() const;

  // Takes the touches that begin on the open popup, and every later phase of
  // them; true when the touch was the popup's.
  bool takeTouch(const TouchEvent& event);

  void setOwner(Owner owner) { owner_ = owner; }
  void closeOwnedBy(Owner owner);

 private:
  struct Popup;
  void open(WebPopupOptions options, Owner owner);
  void request(const std::shared_ptr<Popup>& popup, const std::string& url);
  void load(Popup& popup, const std::string& url);

  Trace& trace_;
  Device& device_;
  PageFiles files_;
  std::shared_ptr<Popup> open_;
  std::uint64_t nextVersion_ = 1;
  Owner owner_ = startupOwner;
  // The finger pressed on a popup, and which popup it pressed.
  std::optional<int> pressedTouch_;
  std::weak_ptr<Popup> pressedPopup_;
};

}  // namespace engine

/*
 * Runs the one open web popup, from its first URL to the links touched on it. Showing a popup
 * closes the previous one, makes the new one current and sends its first page through `request`,
 * which asks the listener and then loads the page or hands the URL to the device. A link released
 * in `takeTouch` goes the same way. `open_` says which popup is current and is compared again
 * after each listener call, as a listener can change it; versions come from one counter, so a
 * number is not reused between popups.
 */
#include "engine/web_popup.h"

#include "engine/device.h"
#include "engine/trace.h"
#include "engine/web_popup_page.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {

struct WebPopups::Popup {
  WebPopupOptions options;
  std::unique_ptr<WebPopupPage> page;  // null until a page has loaded
  std::uint64_t version = 0;
  Owner owner = startupOwner;
  int width() const { return int(std::lround(options.width)); }
  int height() const { return int(std::lround(options.height)); }
};

WebPopups::WebPopups(Trace& trace, Log log, Device& device, const std::filesystem::path& resourceDir)
    : trace_(trace), device_(device), files_(resourceDir, std::move(log)) {}

WebPopups::~WebPopups() = default;

void WebPopups::show(WebPopupOptions options) { open(std::move(options), owner_); }

void WebPopups::showForApp(WebPopupOptions options) { open(std::move(options), startupOwner); }

void WebPopups::open(WebPopupOptions options, Owner owner) {
  close();
  auto popup = std::make_shared<Popup>();
  popup->options = std::move(options);
  popup->owner = owner;
  popup->version = nextVersion_++;
  // Must be set before `request`, which drops any popup that is not the open one.
  open_ = popup;
  const WebPopupOptions& shown = popup->options;
  trace_.event("popupOpen",
               {{"x", shown.left}, {"y", shown.top}, {"w", shown.width}, {"h", shown.height}, {"page", shown.page}});
  request(popup, files_.urlOf(shown.page));
}

void WebPopups::close() {
  if (!open_) return;
  open_.reset();
  trace_.event("popupClose");
}

void WebPopups::closeOwnedBy(Owner owner) {
  if (open_ && open_->owner == owner) close();
}

// `popup` has to be the caller's own pointer, not `open_` itself: it keeps the popup alive if the
// listener closes it, and the comparison below would otherwise always match.
void WebPopups::request(const std::shared_ptr<Popup>& popup, const std::string& url) {
  // The listener may close this popup or open another one.
  const UrlRequestListener listener = popup->options.urlRequest;
  const bool answer = !listener || listener(UrlRequestEvent{url});
  trace_.event("popupRequest", {{"url", url}, {"answer", answer}});
  // The trace has the request and its answer even when the popup was refused or replaced.
  if (!answer || open_ != popup) return;
  if (PageFiles::isFileUrl(url)) load(*popup, url);
  else device_.openURL(url);
}

// The new page is built to one side and takes the old one's place only when it has no refusal. A
// failed read makes no page, and its own refusal is reported.
void WebPopups::load(Popup& popup, const std::string& url) {
  const FileContents html = files_.read(url, pageFileLimit);
  auto page = html ? std::make_unique<WebPopupPage>(files_, html.bytes, url, popup.width(), popup.height()) : nullptr;
  const std::string& refusal = page ? page->refusal() : html.refusal;
  if (!refusal.empty()) {
    // The popup keeps what it showed; with nothing shown it takes no touches.
    files_.log().write("a web popup refuses the page " + url + ": it " + refusal);
    trace_.event("popupRefused", {{"url", url}, {"reason", refusal}});
    return;
  }
  popup.page = std::move(page);
  // Tells users of `version` that the same popup now shows something else.
  popup.version = nextVersion_++;
}

Bounds WebPopups::bounds() const {
  if (!open_) return {};
  const WebPopupOptions& o = open_->options;
  return {o.left, o.top, o.left + o.width, o.top + o.height};
}

const std::string& WebPopups::page() const {
  static const std::string none;
  return open_ ? open_->options.page : none;
}

bool WebPopups::hasBackground() const { return open_ && open_->options.hasBackground; }
const WebPopupPage* WebPopups::content() const { return open_ ? open_->page.get() : nullptr; }
std::uint64_t WebPopups::version() const { return open_ ? open_->version : 0; }

// A press inside the popup claims the finger by its id, and that finger's moves and end are
// claimed wherever they happen, so a drag off the popup is still the popup's.
bool WebPopups::takeTouch(const TouchEvent& event) {
  const Bounds area = bounds();
  auto pageX = [&] { return int(std::floor(event.x - area.left)); };
  auto pageY = [&] { return int(std::floor(event.y - area.top)); };

  if (event.phase == TouchPhase::began) {
    // A popup that shows no page covers nothing.
    if (!open_ || !open_->page || !area.contains(event.x, event.y)) return false;
    pressedTouch_ = event.touchId;
    // Held weakly, so a press does not keep a closed popup alive.
    pressedPopup_ = open_;
    open_->page->press(pageX(), pageY());
    return true;
  }
  if (!pressedTouch_ || *pressedTouch_ != event.touchId) return false;
  if (event.phase == TouchPhase::moved) return true;

  // The touch ends here; the popup it pressed may have closed meanwhile.
  const std::shared_ptr<Popup> popup = pressedPopup_.lock();
  // Forgotten before the link is followed, as the listener may run arbitrary code from there.
  pressedTouch_.reset();
  pressedPopup_.reset();
  // The finger was claimed when it went down, so its end is claimed too, though no link is
  // followed.
  if (!popup || popup != open_ || !popup->page) return true;
  if (event.phase == TouchPhase::ended && area.contains(event.x, event.y)) {
    if (const auto link = popup->page->release(pageX(), pageY())) request(popup, *link);
  } else {
    // Lifted outside or cancelled: the page drops its press and no link is followed.
    popup->page->leave();
  }
  return true;
}

}  // namespace engine

/*
 * Lays out a page's HTML once with litehtml, then turns touches into link URLs and paints the page
 * on demand. The container supplies litehtml with fonts, pictures and drawing, and holds a clicked
 * link until release collects it. Page documents share one context with the default styles. When
 * no document could be made, touches and painting do nothing.
 */
#include "engine/web_popup_page.h"

#include <cairo.h>

namespace engine {

namespace {

// The browser's own style sheet: what the elements look like before a page
// styles them.
constexpr const char* defaultStyles = R"css(
html, address, blockquote, body, center, dd, div, dl, dt, fieldset, figcaption, figure, footer, form, header,
hr, main, nav, ol, p, pre, section, ul, article, aside { display: block; }
head, style, script, title, meta, link, base, template, noscript { display: none; }
body { margin: 8px; }
p, blockquote, figure, dl, ul, ol, pre { margin-top: 1em; margin-bottom: 1em; }
h1, h2, h3, h4, h5, h6 { display: block; font-weight: bold; }
h1 { font-size: 2em; margin: 0.67em 0; }
h2 { font-size: 1.5em; margin: 0.83em 0; }
h3 { font-size: 1.17em; margin: 1em 0; }
h4 { margin: 1.33em 0; }
h5 { font-size: 0.83em; margin: 1.67em 0; }
h6 { font-size: 0.67em; margin: 2.33em 0; }
ul, ol { padding-left: 40px; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
li { display: list-item; }
b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
small { font-size: smaller; }
big { font-size: larger; }
sub { vertical-align: sub; font-size: smaller; }
sup { vertical-align: super; font-size: smaller; }
a[href] { color: #0000ee; text-decoration: underline; cursor: pointer; }
center { text-align: center; }
pre, code, kbd, samp, tt { font-family: monospace; }
pre { white-space: pre; }
hr { border: 1px solid #888; margin: 0.5em 0; }
img { display: inline-block; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
tr { display: table-row; }
td, th { display: table-cell; padding: 1px; }
th { text-align: center; }
caption { display: table-caption; text-align: center; }
)css";

litehtml::context& sharedContext() {
  static litehtml::context context;
  // The comma expression runs the load and yields true, so this static's initialiser fills the
  // context on the first call only.
  static const bool loaded = (context.load_master_stylesheet(defaultStyles), true);
  (void)loaded;
  return context;
}

}  // namespace

// container_ takes the parameters because width_ and height_ are declared after it and are not set
// yet. It is itself declared before document_, so the document is destroyed first and can still
// hand its fonts back to the container.
WebPopupPage::WebPopupPage(const PageFiles& files, const std::string& html, const std::string& url, int width,
                           int height)
    : container_(files, url, width, height), width_(width), height_(height) {
  document_ = litehtml::document::createFromUTF8(html.c_str(), &container_, &sharedContext());
  if (document_) document_->render(width_);
}

void WebPopupPage::press(int x, int y) {
  if (!document_) return;
  litehtml::position::vector redraw;
  document_->on_mouse_over(x, y, x, y, redraw);
  document_->on_lbutton_down(x, y, x, y, redraw);
}

std::optional<std::string> WebPopupPage::release(int x, int y) {
  if (!document_) return std::nullopt;
  litehtml::position::vector redraw;
  // The button-up goes to the element last seen under the pointer, so the pointer moves first;
  // otherwise a touch that slid off a link would still release on it.
  document_->on_mouse_over(x, y, x, y, redraw);
  document_->on_lbutton_up(x, y, x, y, redraw);
  return container_.takeClickedLink();
}

// Ends the hover without a button-up, so no click is raised.
void WebPopupPage::leave() {
  if (!document_) return;
  litehtml::position::vector redraw;
  document_->on_mouse_leave(redraw);
}

void WebPopupPage::paint(cairo_t* cr) const {
  if (!document_) return;
  const litehtml::position clip(0, 0, width_, height_);
  // The context travels as litehtml's opaque device handle, which comes back to the container's
  // drawing calls as hdc.
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
}

}  // namespace engine

/*
 * Turns a page's HTML into a litehtml document laid out at the popup's width, then passes touches
 * and painting on to it. The constructor does all the checking: markup first, then what parsing
 * pulled in, then the element tree, and last what layout added, stopping at the first refusal. A
 * refused page keeps no document, and press, release, leave and paint then do nothing. Clicked
 * links come back through the container, which litehtml calls during a release. All pages share
 * one litehtml context holding the default styles.
 */
#include "engine/web_popup_page.h"

#include "engine/web_popup_budget.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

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

// Both statics are set up once, on the first call and in this order, so the default styles are
// parsed a single time however many pages are made. The comma expression exists only to run the
// load as part of initialising a static.
litehtml::context& sharedContext() {
  static litehtml::context context;
  static const bool loaded = (context.load_master_stylesheet(defaultStyles), true);
  (void)loaded;
  return context;
}

bool isTable(const litehtml::element& element) {
  const litehtml::style_display display = element.get_display();
  return display == litehtml::display_table || display == litehtml::display_inline_table;
}

// Why the parsed page is too big to lay out: its elements as litehtml made
// them (words and the table parts it adds included), each weighed by the
// tables around it, and how deep they nest. Empty when it is within.
std::string treeOverBudget(const litehtml::element::ptr& root) {
  // The walk keeps its own stack instead of recursing, so deep markup cannot exhaust the call
  // stack. Weights double at each table: under a plain root of weight 1, a table and its cells
  // weigh 2 each, and a table nested in one of those cells weighs 4, as does each word in it.
  struct Visit {
    litehtml::element::ptr element;
    int depth;
    std::int64_t weight;  // 2 to the power of the tables around and at it
  };
  std::vector<Visit> toVisit{{root, 1, isTable(*root) ? 2 : 1}};
  std::int64_t elements = 0;
  while (!toVisit.empty()) {
    const Visit visit = std::move(toVisit.back());
    toVisit.pop_back();
    if (visit.depth > pageDepthLimit) return "nests elements more than " + std::to_string(pageDepthLimit) + " deep";
    // White space adds nothing to the sum. A table counts at its already doubled weight, so the
    // sum passes the limit, and the walk ends, before weights can go on doubling far beyond it.
    if (!visit.element->is_white_space()) elements += visit.weight;
    if (elements > pageElementLimit)
      return "has more than " + std::to_string(pageElementLimit) + " elements and words, tables counted over";
    for (std::size_t i = 0; i < visit.element->get_children_count(); ++i) {
      litehtml::element::ptr child = visit.element->get_child(int(i));
      const std::int64_t weight = isTable(*child) ? 2 * visit.weight : visit.weight;
      toVisit.push_back({std::move(child), visit.depth + 1, weight});
    }
  }
  return "";
}

}  // namespace

// Style sheets may use only the text allowance the markup leaves: with a limit of 100, markup of
// 30 leaves 70. The min keeps markup of 120 at 0 instead of wrapping the unsigned subtraction
// round to a huge number. The document points at container_, which is declared before it and so is
// destroyed after it.
WebPopupPage::WebPopupPage(const PageFiles& files, const std::string& html, const std::string& url, int width,
                           int height)
    : container_(files, url, width, height, pageTextLimit - std::min(html.size(), pageTextLimit)),
      width_(width),
      height_(height),
      refusal_(markupOverBudget(html)) {
  if (!refusal_.empty()) return;
  document_ = litehtml::document::createFromUTF8(html.c_str(), &container_, &sharedContext());
  const litehtml::element::ptr root = document_ ? document_->root() : nullptr;
  // Parsing and layout both call into the container, so its budget is asked about after each. The
  // tree is weighed in between, because layout is the costly step that it guards.
  refusal_ = !root ? "has no elements" : container_.overBudget();
  if (refusal_.empty()) refusal_ = treeOverBudget(root);
  if (refusal_.empty()) {
    document_->render(width_);
    refusal_ = container_.overBudget();
  }
  if (!refusal_.empty()) document_.reset();
}

// Moving the pointer there first makes litehtml find the element under the touch, as a touch
// brings no earlier hover. The point is given twice, as document and as window position, which are
// the same here. The redraw boxes are not used.
void WebPopupPage::press(int x, int y) {
  if (!document_) return;
  litehtml::position::vector redraw;
  document_->on_mouse_over(x, y, x, y, redraw);
  document_->on_lbutton_down(x, y, x, y, redraw);
}

// litehtml reports a click to the container inside on_lbutton_up, so the link is ready when that
// call returns. Taking it also clears it, so a later release cannot return it again.
std::optional<std::string> WebPopupPage::release(int x, int y) {
  if (!document_) return std::nullopt;
  litehtml::position::vector redraw;
  document_->on_mouse_over(x, y, x, y, redraw);
  document_->on_lbutton_up(x, y, x, y, redraw);
  return container_.takeClickedLink();
}

void WebPopupPage::leave() {
  if (!document_) return;
  litehtml::position::vector redraw;
  document_->on_mouse_leave(redraw);
}

// litehtml carries the Cairo context as an opaque number and hands it back to the container's
// drawing methods.
void WebPopupPage::paint(cairo_t* cr) const {
  if (!document_) return;
  const litehtml::position clip(0, 0, width_, height_);
  document_->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
}

}  // namespace engine

/*
 * Answers litehtml's callbacks for one popup page, with cairo for drawing and fontconfig for
 * choosing fonts. Layout asks for fonts, text widths, picture sizes and style sheets; drawing then
 * passes a `cairo_t*` as `hdc`, and each draw method saves its state, applies the clips in
 * `clips_`, paints and restores. References are resolved against `baseUrl_` unless the call brings
 * its own base, and files are reached through `files_` and `pictures_`. Two results are left in
 * members instead of being returned: `overBudget_`, why the page takes too much, and `clicked_`,
 * the link last followed.
 */
#include "engine/web_popup_container.h"

#include "engine/display.h"
#include "engine/image_cache.h"
#include "engine/web_popup_budget.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>

namespace engine {

// What a litehtml font handle points to. It owns `measuring`, while `face` is borrowed from
// `faces_`, where several sizes can share it.
struct WebPopupContainer::Font {
  cairo_font_face_t* face = nullptr;
  cairo_scaled_font_t* measuring = nullptr;
  double size = 0;
  litehtml::font_metrics metrics;
  unsigned int decoration = 0;
};

namespace {

constexpr int defaultFontSize = 16;

// Layout measures without hinting, so a page lays out the same at every
// output scale and only its drawing grows sharper.
cairo_font_options_t* measuringOptions() {
  // Made on the first call and kept for the rest of the run; callers must not destroy it.
  static cairo_font_options_t* options = [] {
    cairo_font_options_t* made = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(made, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(made, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(made, CAIRO_ANTIALIAS_GRAY);
    return made;
  }();
  return options;
}

void setColor(cairo_t* cr, const litehtml::web_color& color) {
  cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

// A rectangle with elliptic corners, as CSS draws them.
void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, const litehtml::border_radiuses& r) {
  // Stretches a unit circle by the two radii to get an elliptic arc. Restoring the matrix does not
  // disturb the path, whose points cairo has already transformed.
  auto corner = [cr](double cx, double cy, double rx, double ry, double from, double to) {
    // A zero radius would give a matrix that cannot be inverted, which puts the cairo context in
    // an error state; a plain line to the corner does instead.
    if (rx <= 0 || ry <= 0) {
      cairo_line_to(cr, cx + std::cos(from) * rx, cy + std::sin(from) * ry);
      return;
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, to);
    cairo_restore(cr);
  };
  // Keeps the first arc from being joined to an earlier point, which matters when draw_borders
  // puts two rectangles in one path.
  cairo_new_sub_path(cr);
  // For a box 100 wide at 0,0 with radius 10, the centre is 90,10 and the arc runs from 90,0 to
  // 100,10. The other corners follow clockwise, and cairo joins them with the straight edges.
  corner(x + w - r.top_right_x, y + r.top_right_y, r.top_right_x, r.top_right_y, -M_PI / 2, 0);
  corner(x + w - r.bottom_right_x, y + h - r.bottom_right_y, r.bottom_right_x, r.bottom_right_y, 0, M_PI / 2);
  corner(x + r.bottom_left_x, y + h - r.bottom_left_y, r.bottom_left_x, r.bottom_left_y, M_PI / 2, M_PI);
  corner(x + r.top_left_x, y + r.top_left_y, r.top_left_x, r.top_left_y, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void roundedRectangle(cairo_t* cr, const litehtml::position& box, const litehtml::border_radiuses& r) {
  roundedRectangle(cr, box.x, box.y, box.width, box.height, r);
}

// Strips quotes as well as white space from both ends, since CSS may quote family names and URLs:
// " 'Open Sans' " becomes Open Sans. Text of nothing else gives an empty string.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n\"'");
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n\"'");
  return text.substr(first, last - first + 1);
}

// The root element. litehtml wraps a table's row or cell in the table parts
// it lacks, which needs a parent; the root has none, so it stays a block.
class RootElement : public litehtml::html_tag {
 public:
  using html_tag::html_tag;
  void parse_styles(bool is_reparse) override {
    // The base class works out `m_display` from the styles, so it has to run first; the correction
    // is repeated at every reparse.
    html_tag::parse_styles(is_reparse);
    switch (m_display) {
      case litehtml::display_table_row:
      case litehtml::display_table_cell:
      case litehtml::display_table_row_group:
      case litehtml::display_table_header_group:
      case litehtml::display_table_footer_group:
      case litehtml::display_table_column:
      case litehtml::display_table_column_group:
      case litehtml::display_table_caption:
        m_display = litehtml::display_block;
        break;
      default:
        break;
    }
  }
};

}  // namespace

// `styleSheetBytes` is the allowance for all imported sheets together; import_css takes each
// sheet's size off it.
WebPopupContainer::WebPopupContainer(const PageFiles& files, std::string pageUrl, int width, int height,
                                     std::size_t styleSheetBytes)
    : files_(files),
      baseUrl_(std::move(pageUrl)),
      width_(width),
      height_(height),
      pictures_(files),
      styleSheetBytes_(styleSheetBytes) {}

WebPopupContainer::~WebPopupContainer() {
  // Releases the cache's own reference to each face. A scaled font holds another, so the order in
  // which fonts and faces go does not matter.
  for (auto& [key, face] : faces_) cairo_font_face_destroy(face);
}

std::shared_ptr<litehtml::element> WebPopupContainer::create_element(const litehtml::tchar_t* tag,
                                                                     const litehtml::string_map&,
                                                                     const std::shared_ptr<litehtml::document>& doc) {
  // Null tells litehtml to make its usual element for the tag; only the root is replaced.
  if (tag && std::string_view(tag) == "html") return std::make_shared<RootElement>(doc);
  return nullptr;
}

// A null or empty `base` means the page's own base URL, and a null reference counts as an empty
// one.
std::optional<std::string> WebPopupContainer::resolve(const char* reference, const char* base) const {
  return resolveUrl(base && *base ? std::string(base) : baseUrl_, trimmed(reference ? reference : ""));
}

// ---- fonts

cairo_font_face_t* WebPopupContainer::fontFace(const std::string& families, int weight, bool italic) {
  // Bold italic "Arial, serif" is kept under "Arial, serif|700|i". Size is not part of the key,
  // because a face has none.
  const std::string key = families + '|' + std::to_string(weight) + (italic ? "|i" : "|n");
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;

  FcPattern* pattern = FcPatternCreate();
  std::size_t from = 0;
  // Adds the families in the page's order, which is fontconfig's order of preference. For "a,b"
  // the passes start at 0 and 2, and the next start, 4, is past the length of 3 and ends the loop.
  // An empty list makes one pass that adds nothing.
  while (from <= families.size()) {
    const std::size_t comma = std::min(families.find(',', from), families.size());
    const std::string family = trimmed(families.substr(from, comma - from));
    if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    from = comma + 1;
  }
  // CSS and fontconfig count weights differently: bold is 700 in one and 200 in the other.
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  // Both substitutions have to come before the match: they apply the system's font rules and fill
  // in what the pattern leaves open.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  // May find nothing, in which case the face is made from the unmatched pattern.
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  // Cairo copies what it needs of the pattern.
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match ? match : pattern);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  // The cache keeps the reference that creation returned, so callers must not destroy the face.
  faces_[key] = face;
  return face;
}

litehtml::uint_ptr WebPopupContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                                  litehtml::font_style italic, unsigned int decoration,
                                                  litehtml::font_metrics* fm) {
  // litehtml holds this as a plain number and gives it back to delete_font, which frees it.
  auto* font = new Font;
  font->face = fontFace(faceName ? faceName : "", weight, italic == litehtml::fontStyleItalic);
  font->size = size;
  font->decoration = decoration;
  cairo_matrix_t fontMatrix, identity;
  // With the size in the font matrix and no further transform, all measurements are in page
  // pixels, whatever the output scale.
  cairo_matrix_init_scale(&fontMatrix, size, size);
  cairo_matrix_init_identity(&identity);
  font->measuring = cairo_scaled_font_create(font->face, &fontMatrix, &identity, measuringOptions());

  cairo_font_extents_t extents;
  cairo_scaled_font_extents(font->measuring, &extents);
  cairo_text_extents_t x;
  cairo_scaled_font_text_extents(font->measuring, "x", &x);
  // Ascent and descent are rounded first and then added, so the height always agrees with the
  // baseline: 14.6 and 3.7 give 15 + 4 = 19, where rounding their sum would give 18.
  font->metrics.ascent = int(std::lround(extents.ascent));
  font->metrics.descent = int(std::lround(extents.descent));
  font->metrics.height = font->metrics.ascent + font->metrics.descent;
  font->metrics.x_height = int(std::lround(x.height));
  // Has litehtml draw the spaces of decorated text too; otherwise the line would break between
  // words.
  font->metrics.draw_spaces = (decoration & (litehtml::font_decoration_underline | litehtml::font_decoration_linethrough |
                                             litehtml::font_decoration_overline)) != 0;
  if (fm) *fm = font->metrics;
  return reinterpret_cast<litehtml::uint_ptr>(font);
}

void WebPopupContainer::delete_font(litehtml::uint_ptr hFont) {
  auto* font = reinterpret_cast<Font*>(hFont);
  if (!font) return;
  // The face stays, as other fonts may still use it; `faces_` releases it at the end.
  cairo_scaled_font_destroy(font->measuring);
  delete font;
}

int WebPopupContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  auto* font = reinterpret_cast<Font*>(hFont);
  if (!font || !text) return 0;
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(font->measuring, text, &extents);
  // The advance, unlike the inked width, includes trailing spaces and the gap after the last
  // letter, so words placed one after another keep their distance.
  return int(std::lround(extents.x_advance));
}

void WebPopupContainer::draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                                  litehtml::web_color color, const litehtml::position& pos) {
  auto* cr = reinterpret_cast<cairo_t*>(hdc);
  auto* font = reinterpret_cast<Font*>(hFont);
  if (!font || !text) return;
  cairo_save(cr);
  applyClips(cr);
  cairo_set_font_face(cr, font->face);
  cairo_set_font_size(cr, font->size);
  // The same options as for measuring, so the letters fill the width that layout gave them.
  cairo_set_font_options(cr, measuringOptions());
  setColor(cr, color);
  // litehtml gives the top of the text, cairo draws from the baseline: a top of 40 and an ascent
  // of 15 put it at 55.
  const double baseline = pos.y + font->metrics.ascent;
  cairo_move_to(cr, pos.x, baseline);
  cairo_show_text(cr, text);

  // One pixel at least: size 12 gives 1, size 28 gives 2.
  const double thickness = std::max(1.0, font->size / 14.0);
  const int width = text_width(text, hFont);
  // `y` is the middle of the line. At thickness 2 the underline is centred 3 below the baseline
  // and covers 2 to 4.
  auto line = [&](double y) {
    cairo_rectangle(cr, pos.x, y - thickness / 2, width, thickness);
    cairo_fill(cr);
  };
  if (font->decoration & litehtml::font_decoration_underline) line(baseline + thickness * 1.5);
  if (font->decoration & litehtml::font_decoration_linethrough) line(baseline - font->metrics.x_height / 2.0);
  if (font->decoration & litehtml::font_decoration_overline) line(pos.y + thickness);
  cairo_restore(cr);
}

// A CSS inch is 96 pixels or 72 points, so 12 pt is 16 px.
int WebPopupContainer::pt_to_px(int pt) const { return int(std::lround(pt * 96.0 / 72.0)); }
int WebPopupContainer::get_default_font_size() const { return defaultFontSize; }
const litehtml::tchar_t* WebPopupContainer::get_default_font_name() const { return "sans-serif"; }

// ---- pictures and style sheets: local files only

const PagePicture& WebPopupContainer::image(const char* src, const char* base) {
  static const PagePicture none;
  // A reference that does not resolve gives an empty picture, so callers test `single` and not the
  // URL.
  const auto url = resolve(src, base);
  return url ? pictures_.get(*url) : none;
}

// Makes the picture cairo's source, one tile of it covering `w` by `h` at `x`, `y`. The picture
// must have a `single`, and `w` and `h` must not be zero, as they are divided by.
void WebPopupContainer::setPictureSource(cairo_t* cr, const PagePicture& picture, double x, double y, double w,
                                         double h) const {
  cairo_matrix_t toDevice;
  cairo_get_matrix(cr, &toDevice);
  // The matrix holds the scale from page to output pixels, so the twin is used only where its
  // extra pixels show.
  const bool sharp = picture.twin && std::max(toDevice.xx, toDevice.yy) >= ImageCache::doubleSizeFrom;
  cairo_surface_t* surface = sharp ? picture.twin : picture.single;
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
  cairo_matrix_t placed;
  // A pattern's matrix leads from the page to the picture. For a twin 200 wide drawn 100 wide the
  // scale is 2, so a point 50 right of `x` reads pixel 100. The translation is added second but
  // acts first.
  cairo_matrix_init_scale(&placed, cairo_image_surface_get_width(surface) / w, cairo_image_surface_get_height(surface) / h);
  cairo_matrix_translate(&placed, -x, -y);
  cairo_pattern_set_matrix(pattern, &placed);
  // Repeats the tile in both directions; the caller's rectangle decides how much of it shows.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_set_source(cr, pattern);
  // The context holds its own reference, so this one can go.
  cairo_pattern_destroy(pattern);
}

void WebPopupContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
  image(src, baseurl);
}

void WebPopupContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                       litehtml::size& sz) {
  // Measures `single` even when there is a twin, so layout does not depend on the output scale. A
  // missing picture takes no room.
  cairo_surface_t* picture = image(src, baseurl).single;
  sz.width = picture ? cairo_image_surface_get_width(picture) : 0;
  sz.height = picture ? cairo_image_surface_get_height(picture) : 0;
}

void WebPopupContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
  // Cleared first, so every early return below hands litehtml an empty sheet.
  text.clear();
  const auto resolved = resolve(url.c_str(), baseurl.c_str());
  // Each sheet is imported once, so one that imports itself ends there.
  if (!overBudget_.empty() || (resolved && !styleSheets_.insert(*resolved).second)) return;
  // The URL was added to the set before this test and before any reading, so unreadable sheets
  // count too, and the 17th different one goes over the limit of 16. Once `overBudget_` is set,
  // later imports stop at the check above and the first reason stays.
  if (styleSheets_.size() > std::size_t(pageStyleSheetLimit)) {
    overBudget_ = "imports more than " + std::to_string(pageStyleSheetLimit) + " style sheets";
    return;
  }
  const FileContents sheet = resolved ? files_.read(*resolved, pageFileLimit) : FileContents{.refusal = "no URL"};
  if (!sheet) {
    files_.log().report(LogLevel::warning, "a page's style sheet " + url + " is not a readable local file");
    return;
  }
  // Compares with what earlier sheets have left: of 1000 bytes a sheet of 600 leaves 400, and a
  // second one of 600 is refused.
  if (sheet.bytes.size() > styleSheetBytes_) {
    overBudget_ = "is larger than " + std::to_string(pageTextLimit) + " bytes with its style sheets";
    return;
  }
  styleSheetBytes_ -= sheet.bytes.size();
  text = sheet.bytes;
  // References inside the sheet are relative to the sheet, not to the page that imports it.
  baseurl = *resolved;
}

// ---- drawing

void WebPopupContainer::applyClips(cairo_t* cr) const {
  // Each cairo_clip narrows the one before, so what remains is the area common to all of them. A
  // clip cannot be widened again except by restoring, so callers wrap this in cairo_save and
  // cairo_restore.
  for (const Clip& clip : clips_) {
    roundedRectangle(cr, clip.box, clip.radius);
    cairo_clip(cr);
  }
}

void WebPopupContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius,
                                 bool valid_x, bool valid_y) {
  // An axis without a limit is clipped to the whole page.
  litehtml::position box = pos;
  if (!valid_x) {
    box.x = 0;
    box.width = width_;
  }
  if (!valid_y) {
    box.y = 0;
    box.height = height_;
  }
  clips_.push_back({box, bdr_radius});
}

void WebPopupContainer::del_clip() {
  if (!clips_.empty()) clips_.pop_back();
}

void WebPopupContainer::draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) {
  auto* cr = reinterpret_cast<cairo_t*>(hdc);
  cairo_save(cr);
  applyClips(cr);
  // Limits the colour and the picture alike to the rounded box, so neither needs to follow the
  // corners itself.
  roundedRectangle(cr, bg.clip_box, bg.border_radius);
  cairo_clip(cr);
  // cairo_paint fills the whole clip. The colour goes first, so it shows through a picture's
  // transparent parts.
  if (bg.color.alpha) {
    setColor(cr, bg.color);
    cairo_paint(cr);
  }
  static const PagePicture none;
  const PagePicture& picture = bg.image.empty() ? none : image(bg.image.c_str(), bg.baseurl.c_str());
  if (picture.single) {
    // Without a size from the page, the picture keeps that of `single`.
    const double w = bg.image_size.width > 0 ? bg.image_size.width : cairo_image_surface_get_width(picture.single);
    const double h = bg.image_size.height > 0 ? bg.image_size.height : cairo_image_surface_get_height(picture.single);
    setPictureSource(cr, picture, bg.position_x, bg.position_y, w, h);
    const litehtml::position& area = bg.clip_box;
    double left = area.x, top = area.y, right = area.right(), bottom = area.bottom();
    // Where the picture does not repeat sideways, the filled area shrinks to one tile. In an area
    // from 0 to 300, with the picture 50 wide at 20, that is 20 to 70; with repetition all 300 are
    // filled and the tiles still line up with 20. The next test does the same for the height.
    if (bg.repeat == litehtml::background_repeat_no_repeat || bg.repeat == litehtml::background_repeat_repeat_y) {
      left = bg.position_x;
      right = bg.position_x + w;
    }
    if (bg.repeat == litehtml::background_repeat_no_repeat || bg.repeat == litehtml::background_repeat_repeat_x) {
      top = bg.position_y;
      bottom = bg.position_y + h;
    }
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void WebPopupContainer::draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders,
                                     const litehtml::position& draw_pos, bool) {
  auto* cr = reinterpret_cast<cairo_t*>(hdc);
  auto shown = [](const litehtml::border& side) {
    return side.width > 0 && side.style != litehtml::border_style_none && side.style != litehtml::border_style_hidden;
  };
  auto same = [](const litehtml::border& a, const litehtml::border& b) {
    return a.width == b.width && a.style == b.style && a.color.red == b.color.red && a.color.green == b.color.green &&
           a.color.blue == b.color.blue && a.color.alpha == b.color.alpha;
  };
  cairo_save(cr);
  applyClips(cr);
  const litehtml::border& top = borders.top;
  // Four equal sides can be filled as one shape, which is how the rounded corners are drawn; equal
  // sides that are not shown draw nothing.
  if (same(top, borders.right) && same(top, borders.bottom) && same(top, borders.left)) {
    if (shown(top)) {
      // One even border: the ring between the outer and the inner rounded edge.
      const double w = top.width;
      litehtml::border_radiuses inner = borders.radius;
      litehtml::margins inset;
      inset.left = inset.right = inset.top = inset.bottom = top.width;
      // The inner edge curves less than the outer one: radius 10 inside a border of 3 leaves 7.
      inner -= inset;
      // Both outlines run the same way round, so the default winding rule would fill the middle as
      // well. Under even-odd the middle counts as crossed twice and stays open.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      roundedRectangle(cr, draw_pos, borders.radius);
      roundedRectangle(cr, draw_pos.x + w, draw_pos.y + w, draw_pos.width - 2 * w, draw_pos.height - 2 * w, inner);
      setColor(cr, top.color);
      cairo_fill(cr);
    }
  } else {
    // Uneven sides: each one a trapezoid, joined at the corners' diagonals.
    const double x0 = draw_pos.x, y0 = draw_pos.y, x1 = draw_pos.right(), y1 = draw_pos.bottom();
    // A side that is not shown counts as zero wide, so its neighbours run right to the corner.
    const double l = shown(borders.left) ? borders.left.width : 0, r = shown(borders.right) ? borders.right.width : 0;
    const double t = shown(borders.top) ? borders.top.width : 0, b = shown(borders.bottom) ? borders.bottom.width : 0;
    auto side = [cr](const litehtml::border& border, std::initializer_list<std::pair<double, double>> corners) {
      if (border.width <= 0) return;
      bool first = true;
      for (const auto& [x, y] : corners) {
        if (first) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
        first = false;
      }
      cairo_close_path(cr);
      setColor(cr, border.color);
      cairo_fill(cr);
    };
    // For a box of 100 by 50 at 0,0 with a top of 4, left of 2 and right of 6, the corners are
    // 0,0, 100,0, 94,4 and 2,4. The other sides use the same inner corners, so neighbours meet
    // without overlapping.
    if (t > 0) side(borders.top, {{x0, y0}, {x1, y0}, {x1 - r, y0 + t}, {x0 + l, y0 + t}});
    if (r > 0) side(borders.right, {{x1, y0}, {x1, y1}, {x1 - r, y1 - b}, {x1 - r, y0 + t}});
    if (b > 0) side(borders.bottom, {{x1, y1}, {x0, y1}, {x0 + l, y1 - b}, {x1 - r, y1 - b}});
    if (l > 0) side(borders.left, {{x0, y1}, {x0, y0}, {x0 + l, y0 + t}, {x0 + l, y1 - b}});
  }
  cairo_restore(cr);
}

void WebPopupContainer::draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) {
  auto* cr = reinterpret_cast<cairo_t*>(hdc);
  cairo_save(cr);
  applyClips(cr);
  const litehtml::position& box = marker.pos;
  // Null only when the style names no picture; one that fails to load has no `single`, and the
  // drawn marker takes its place as well.
  const PagePicture* picture = marker.image.empty() ? nullptr : &image(marker.image.c_str(), marker.baseurl);
  if (picture && picture->single) {
    setPictureSource(cr, *picture, box.x, box.y, cairo_image_surface_get_width(picture->single),
                     cairo_image_surface_get_height(picture->single));
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    cairo_fill(cr);
  } else {
    setColor(cr, marker.color);
    switch (marker.marker_type) {
      case litehtml::list_style_type_square:
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_fill(cr);
        break;
      case litehtml::list_style_type_circle:
        // Half a pixel smaller, so the stroke of width 1 stays in the box: at width 6 the radius
        // is 2.5 and the ring covers 2 to 3.
        cairo_arc(cr, box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0 - 0.5, 0, 2 * M_PI);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        break;
      default:
        cairo_arc(cr, box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    }
  }
  cairo_restore(cr);
}

// ---- the page and its links

void WebPopupContainer::set_base_url(const litehtml::tchar_t* base_url) {
  // The new base may itself be relative to the old one; one that does not resolve leaves the old
  // one in place.
  if (const auto resolved = resolve(base_url, nullptr)) baseUrl_ = *resolved;
}

void WebPopupContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
  // Only records the link and loads nothing. One that does not resolve also clears whatever was
  // recorded before.
  clicked_ = resolve(url, nullptr);
  if (!clicked_) files_.log().write(std::string("a page's link \"") + (url ? url : "") + "\" is not a valid URL");
}

void WebPopupContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  bool wordStart = true;
  // Works on single bytes. For capitals at word starts, each byte that follows white space, and
  // the first one, is raised: "big red dog" becomes "Big Red Dog".
  for (char& c : text) {
    // The character functions are undefined for negative values, which a plain `char` above 127
    // may be.
    const auto u = static_cast<unsigned char>(c);
    if (tt == litehtml::text_transform_uppercase || (tt == litehtml::text_transform_capitalize && wordStart))
      c = char(std::toupper(u));
    else if (tt == litehtml::text_transform_lowercase)
      c = char(std::tolower(u));
    wordStart = std::isspace(u) != 0;
  }
}

// The page's origin is its own top left corner, so layout does not know where on the screen the
// popup lies.
void WebPopupContainer::get_client_rect(litehtml::position& client) const { client = {0, 0, width_, height_}; }

void WebPopupContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = width_;
  media.height = height_;
  // Media queries on the width see the popup, those on the device width the game's whole content
  // area.
  media.device_width = int(Display::contentWidth);
  media.device_height = int(Display::contentHeight);
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  media.resolution = 96;
}

void WebPopupContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "en";
  culture.clear();
}

}  // namespace engine

#pragma once

#include "engine/web_popup_pictures.h"
#include "engine/web_popup_urls.h"

#include <litehtml/litehtml.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace engine {

// What litehtml asks of the platform while it lays out and draws a page:
// fonts (matched through fontconfig, measured and drawn by Cairo), the
// page's pictures and style sheets (local files only), and drawing onto the
// Cairo context passed as litehtml's device context. Page pixels are content
// pixels; the caller's Cairo transform scales them to the output. Style
// sheets and pictures stay within the page's budget; what went over it is
// kept for the page to refuse itself.
class WebPopupContainer : public litehtml::document_container {
 public:
  // `styleSheetBytes`: how much style-sheet text the page may still import.
  WebPopupContainer(const PageFiles& files, std::string pageUrl, int width, int height, std::size_t styleSheetBytes);
  ~WebPopupContainer();
  WebPopupContainer(const WebPopupContainer&) = delete;
  WebPopupContainer& operator=(const WebPopupContainer&) = delete;

  // The absolute URL of the last link clicked, taken once.
  std::optional<std::string> takeClickedLink() { return std::exchange(clicked_, std::nullopt); }
  // Why the page's style sheets or pictures went over its budget; empty while within.
  std::string overBudget() const { return overBudget_.empty() ? pictures_.overBudget() : overBudget_; }

  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr hFont) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr hFont,
                 litehtml::web_color color, const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override;
  const litehtml::tchar_t* get_default_font_name() const override;
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                    bool root) override;
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t* base_url) override;
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>& doc) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;

 private:
  struct Font;
  struct Clip {
    litehtml::position box;
    litehtml::border_radiuses radius;
  };

  std::optional<std::string> resolve(const char* reference, const char* base) const;
  cairo_font_face_t* fontFace(const std::string& families, int weight, bool italic);
  const PagePicture& image(const char* src, const char* base);
  // Sets the picture as the source of `cr`, its natural size shown as w x h
  // with its top-left corner at (x, y), repeating.
  void setPictureSource(cairo_t* cr, const PagePicture& picture, double x, double y, double w, double h) const;
  void applyClips(cairo_t* cr) const;

  const PageFiles& files_;
  std::string baseUrl_;
  int width_, height_;
  std::optional<std::string> clicked_;
  std::vector<Clip> clips_;
  std::map<std::string, cairo_font_face_t*> faces_;
  PagePictures pictures_;
  std::set<std::string> styleSheets_;  // imported already
  std::size_t styleSheetBytes_;
  std::string overBudget_;
};

}  // namespace engine

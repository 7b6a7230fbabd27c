#pragma once

#include "engine/web_popup_urls.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A page's picture and its twice-size twin, when it has one.
struct PagePicture {
  cairo_surface_t* single = nullptr;  // null: could not be used
  cairo_surface_t* twin = nullptr;
};

// The pictures of one page, as premultiplied ARGB Cairo surfaces. Each file
// is decoded once, whatever URLs (query strings included) name it, and only
// PNG and JPEG files whose size can be read before decoding are: a picture
// that would take the page over its pixel budget is never decoded.
class PagePictures {
 public:
  explicit PagePictures(const PageFiles& files) : files_(files) {}
  ~PagePictures();
  PagePictures(const PagePictures&) = delete;
  PagePictures& operator=(const PagePictures&) = delete;

  // The picture an absolute URL names.
  const PagePicture& get(const std::string& url);
  // Why the pictures went over the page's budget; empty while within.
  const std::string& overBudget() const { return overBudget_; }

 private:
  cairo_surface_t* decoded(const std::filesystem::path& file);
  cairo_surface_t* decode(const std::filesystem::path& file);

  const PageFiles& files_;
  std::map<std::string, PagePicture> byUrl_;
  std::map<std::filesystem::path, cairo_surface_t*> byFile_;  // null: unreadable or refused
  std::int64_t pixels_ = 0;
  std::string overBudget_;
};

}  // namespace engine

// The cost of drawing one level frame through the renderer, side by side with
// a plain SDL program that blits the same pictures onto the same kind of
// surface: each picture converted once to the target's format, blended only
// where it has see-through pixels, texts rendered once. The renderer should
// stay within 1.2 times the plain blits.
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "level_in_play.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

using bench::LevelInPlay;

// A level well into its course, with rings, fruit and the bird on screen.
LevelInPlay& frozenLevel() {
  // Built once, on the first call, and shared by both benchmarks, so they draw the very same
  // frame: nothing runs the engine again after these 150 frames.
  static LevelInPlay level = [] {
    LevelInPlay made;
    for (int frame = 0; frame < 150; ++frame) made.frame();
    return made;
  }();
  return level;
}

// A flat list of blits taken from the engine's display tree, with every surface prepared
// beforehand, so that draw is left with SDL calls alone. It owns the surfaces in surfaces_, and
// the blits only point into that map, hence no copying.
class PlainBlits {
 public:
  PlainBlits(engine::Engine& engine, SDL_PixelFormatEnum format) : engine_(engine), format_(format) {
    collect(*engine.display().stage(), 1.0);
  }
  ~PlainBlits() {
    for (auto& [key, surface] : surfaces_) SDL_FreeSurface(surface);
  }
  PlainBlits(const PlainBlits&) = delete;
  PlainBlits& operator=(const PlainBlits&) = delete;

  // Paints in the order collected, parents before later siblings, so later pictures cover earlier
  // ones.
  void draw(SDL_Surface* target) {
    if (clear_) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    for (Blit& blit : blits_) {
      // Set before each blit, because pictures of the same file share one surface and may differ
      // in alpha.
      SDL_SetSurfaceAlphaMod(blit.surface, blit.alpha);
      SDL_SetSurfaceBlendMode(blit.surface, blit.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      if (blit.source.w == blit.dest.w && blit.source.h == blit.dest.h) SDL_BlitSurface(blit.surface, &blit.source, target, &blit.dest);
      else SDL_BlitScaled(blit.surface, &blit.source, target, &blit.dest);
    }
  }
  std::size_t count() const { return blits_.size(); }

 private:
  struct Blit {
    SDL_Surface* surface;
    SDL_Rect source, dest;
    Uint8 alpha;
    bool blend;
  };

  // Walks the tree depth first and multiplies alpha on the way down: a child at 0.5 in a group at
  // 0.5 is drawn at 0.25. A hidden or fully transparent group drops its whole subtree.
  void collect(const engine::Group& group, double parentAlpha) {
    for (const engine::ObjectPtr& child : group.children()) {
      const double alpha = parentAlpha * child->alpha;
      if (!child->isVisible || alpha <= 0) continue;
      if (auto* inner = dynamic_cast<const engine::Group*>(child.get())) collect(*inner, alpha);
      else add(*child, alpha);
    }
  }

  void add(const engine::DisplayObject& object, double alpha) {
    const engine::Bounds b = object.stageBounds();
    // Objects wholly outside the 480 by 320 stage get no blit, so count gives the pictures that
    // touch the stage.
    if (b.left > 480 || b.top > 320 || b.right < 0 || b.bottom < 0) return;
    SDL_Rect dest{int(std::lround(b.left)), int(std::lround(b.top)), int(std::lround(b.right - b.left)),
                  int(std::lround(b.bottom - b.top))};
    SDL_Surface* surface = nullptr;
    SDL_Rect source{};
    if (auto* image = dynamic_cast<const engine::Image*>(&object)) {
      surface = picture(image->file());
      source = {0, 0, surface->w, surface->h};
    } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
      const engine::SpriteSheet& sheet = sprite->sheet();
      // Sheet frames count from 1 and run row by row: in a sheet of 4 columns, frame 6 has index
      // 5, which is column 1 of row 1.
      const int index = sprite->sheetFrame() - 1;
      surface = picture(sheet.file);
      source = {(index % sheet.columns) * sheet.frameWidth, (index / sheet.columns) * sheet.frameHeight, sheet.frameWidth,
                sheet.frameHeight};
    } else if (auto* rect = dynamic_cast<const engine::Rect*>(&object)) {
      surface = filled(dest.w, dest.h, rect->fill);
      source = {0, 0, dest.w, dest.h};
      // The surface is filled opaque and the fill's own alpha goes into the blit's: alpha 0.5 with
      // a fill alpha of 128 gives an alphaMod of 64.
      alpha *= rect->fill.a / 255.0;
    } else if (auto* text = dynamic_cast<const engine::Text*>(&object)) {
      surface = rendered(*text);
      if (!surface) return;
      source = {0, 0, surface->w, surface->h};
      alpha *= text->color.a / 255.0;
    } else {
      return;
    }
    const Uint8 alphaMod = Uint8(std::lround(255 * std::min(alpha, 1.0)));
    // Blending can be left out only if both the overall alpha is full and no pixel is see-through.
    const bool blend = alphaMod != 255 || hasSeeThroughPixels(surface);
    if (blend) SDL_SetSurfaceRLE(surface, 1);  // SDL's fast path for see-through pictures
    // Only the first blit can spare the clearing of the target: it must be opaque and cover the
    // whole stage, as a sky picture would, since anything left bare would show the previous frame.
    if (blits_.empty() && !blend && dest.x <= 0 && dest.y <= 0 && dest.x + dest.w >= 480 && dest.y + dest.h >= 320)
      clear_ = false;
    blits_.push_back({surface, source, dest, alphaMod, blend});
  }

  // Takes over the surface it is given and frees it; the converted copy belongs to surfaces_ until
  // the destructor.
  SDL_Surface* keep(const std::string& key, SDL_Surface* made) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(made, format_, 0);
    SDL_FreeSurface(made);
    return surfaces_[key] = converted;
  }

  SDL_Surface* picture(const std::string& file) {
    if (auto found = surfaces_.find(file); found != surfaces_.end()) return found->second;
    // Duplicated because keep frees its argument, and the engine still needs its own surface.
    return keep(file, SDL_DuplicateSurface(engine_.images().surface(file)));
  }

  SDL_Surface* filled(int w, int h, engine::Color fill) {
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, format_);
    SDL_FillRect(made, nullptr, SDL_MapRGBA(made->format, fill.r, fill.g, fill.b, 255));
    // The map only grows, so its size makes a fresh key for each rectangle.
    return keep("rect " + std::to_string(surfaces_.size()), made);
  }

  SDL_Surface* rendered(const engine::Text& text) {
    TTF_Font* font = engine_.fonts().font(text.font(), text.fontSize());
    // A null result tells add to leave the text out.
    if (!font || text.text().empty()) return nullptr;
    const SDL_Color color{text.color.r, text.color.g, text.color.b, 255};
    return keep("text " + std::to_string(surfaces_.size()), TTF_RenderUTF8_Blended(font, text.text().c_str(), color));
  }

  static bool hasSeeThroughPixels(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
      // Reads whole 32-bit pixels, so format_ must have four bytes a pixel. Rows are found by
      // pitch, which may be wider than the pixels of a row.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
      for (int x = 0; x < surface->w; ++x)
        if ((row[x] & surface->format->Amask) != surface->format->Amask) return true;
    }
    return false;
  }

  engine::Engine& engine_;
  SDL_PixelFormatEnum format_;
  std::map<std::string, SDL_Surface*> surfaces_;
  std::vector<Blit> blits_;
  bool clear_ = true;
};

void BM_LevelFrameThroughTheRenderer(benchmark::State& state) {
  LevelInPlay& level = frozenLevel();
  engine::OffscreenTarget target;
  engine::Renderer renderer(target.renderer());
  for (auto _ : state) {
    renderer.draw(level.engine());
    // SDL may batch draw commands, and the flush makes it carry them out within the measured time.
    SDL_RenderFlush(target.renderer());
  }
}
BENCHMARK(BM_LevelFrameThroughTheRenderer)->Unit(benchmark::kMicrosecond);

void BM_LevelFrameAsPlainBlits(benchmark::State& state) {
  LevelInPlay& level = frozenLevel();
  engine::OffscreenTarget target;
  // Collecting, converting and text rendering happen here, outside the timed loop.
  PlainBlits blits(level.engine(), SDL_PIXELFORMAT_ARGB8888);
  for (auto _ : state) blits.draw(target.surface());
  state.counters["pictures"] = double(blits.count());
}
BENCHMARK(BM_LevelFrameAsPlainBlits)->Unit(benchmark::kMicrosecond);

}  // namespace

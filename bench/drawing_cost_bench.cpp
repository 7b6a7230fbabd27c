// The cost of drawing one level frame through the renderer, beside a plain
// SDL program that blits the same picture onto the same kind of surface:
// every picture converted once to the target's format and blended only
// where it has see-through pixels, the same texts with their rims rendered
// once, and the translucent strips as surfaces with their alpha in their
// pixels. It uses nothing the renderer could not: no run-length encoding,
// no alpha modulation of opaque pictures. The two take turns in one loop,
// so that both see the same machine; the renderer should stay within 1.2
// times the blits.
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "engine/text_textures.h"
#include "level_in_play.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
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

class FairBlits {
 public:
  FairBlits(engine::Engine& engine, SDL_PixelFormatEnum format) : engine_(engine), format_(format) {
    collect(*engine.display().stage(), 1.0);
  }
  ~FairBlits() {
    for (SDL_Surface* surface : surfaces_) SDL_FreeSurface(surface);
  }
  FairBlits(const FairBlits&) = delete;
  FairBlits& operator=(const FairBlits&) = delete;

  void draw(SDL_Surface* target) {
    if (clear_) SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    for (Blit& blit : blits_) {
      Uint8 alphaMod = 255;
      SDL_GetSurfaceAlphaMod(blit.surface, &alphaMod);
      if (alphaMod != blit.alphaMod) SDL_SetSurfaceAlphaMod(blit.surface, blit.alphaMod);
      if (blit.source.w == blit.dest.w && blit.source.h == blit.dest.h) SDL_BlitSurface(blit.surface, &blit.source, target, &blit.dest);
      else SDL_BlitScaled(blit.surface, &blit.source, target, &blit.dest);
    }
  }
  std::size_t count() const { return blits_.size(); }

 private:
  struct Blit {
    SDL_Surface* surface;
    SDL_Rect source, dest;
    Uint8 alphaMod;  // the object's own alpha, for pictures and texts that fade
  };

  void collect(const engine::Group& group, double parentAlpha) {
    for (const engine::DisplayObject* child : group.shownChildren()) {
      const double alpha = parentAlpha * child->alpha;
      if (alpha <= 0) continue;
      if (auto* inner = dynamic_cast<const engine::Group*>(child)) collect(*inner, alpha);
      else add(*child, alpha);
    }
  }

  static SDL_Rect rounded(double left, double top, double right, double bottom) {
    return {int(std::lround(left)), int(std::lround(top)), int(std::lround(right - left)), int(std::lround(bottom - top))};
  }

  void add(const engine::DisplayObject& object, double alpha) {
    const engine::Bounds b = object.stageBounds();
    if (b.left > 480 || b.top > 320 || b.right < 0 || b.bottom < 0) return;
    SDL_Rect dest = rounded(b.left, b.top, b.right, b.bottom);
    SDL_Surface* surface = nullptr;
    SDL_Rect source{};
    if (auto* image = dynamic_cast<const engine::Image*>(&object)) {
      surface = picture(image->file());
      source = {0, 0, surface->w, surface->h};
    } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(&object)) {
      const engine::SpriteSheet& sheet = sprite->sheet();
      const int index = sprite->sheetFrame() - 1;
      surface = picture(sheet.file);
      source = {(index % sheet.columns) * sheet.frameWidth, (index / sheet.columns) * sheet.frameHeight, sheet.frameWidth,
                sheet.frameHeight};
    } else if (auto* rect = dynamic_cast<const engine::Rect*>(&object)) {
      surface = filled(dest.w, dest.h, rect->fill, alpha);
      source = {0, 0, dest.w, dest.h};
      alpha = 1;  // in its pixels
    } else if (auto* text = dynamic_cast<const engine::Text*>(&object)) {
      const engine::TextPicture drawn =
          engine::renderTextPicture(engine_.fonts(), text->text(), text->font(), text->fontSize(), text->color, true, 1);
      if (!drawn.surface) return;
      surface = keep(drawn.surface, text->color.a / 255.0, true);
      source = {0, 0, surface->w, surface->h};
      dest = {dest.x - drawn.rimPixels, dest.y - drawn.rimPixels, surface->w, surface->h};
    } else {
      return;
    }
    const Uint8 alphaMod = Uint8(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface, &blend);
    if (alphaMod != 255) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
    const bool opaque = blend == SDL_BLENDMODE_NONE && alphaMod == 255;
    if (blits_.empty() && opaque && dest.x <= 0 && dest.y <= 0 && dest.x + dest.w >= 480 && dest.y + dest.h >= 320)
      clear_ = false;
    blits_.push_back({surface, source, dest, alphaMod});
  }

  // The surface in the target's format with `alpha` multiplied into its
  // pixels' own (for the strips' and the texts' colours), blended when any
  // pixel is see-through.
  SDL_Surface* keep(SDL_Surface* made, double alpha, bool freeMade) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_ARGB8888, 0);
    if (freeMade) SDL_FreeSurface(made);
    const Uint8 alphaMod = Uint8(std::lround(255 * std::clamp(alpha, 0.0, 1.0)));
    bool seeThrough = false;
    for (int y = 0; y < converted->h; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(converted->pixels) + y * converted->pitch);
      for (int x = 0; x < converted->w; ++x) {
        const Uint32 a = (row[x] >> 24) * alphaMod / 255;
        row[x] = (row[x] & 0x00FFFFFF) | a << 24;
        seeThrough |= a != 255;
      }
    }
    // Opaque pictures are copied into the target's own format, without alpha.
    SDL_Surface* ready = SDL_ConvertSurfaceFormat(converted, seeThrough ? SDL_PIXELFORMAT_ARGB8888 : format_, 0);
    SDL_FreeSurface(converted);
    SDL_SetSurfaceBlendMode(ready, seeThrough ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    surfaces_.push_back(ready);
    return ready;
  }

  SDL_Surface* picture(const std::string& file) {
    if (auto found = pictures_.find(file); found != pictures_.end()) return found->second;
    return pictures_[file] = keep(engine_.images().surface(file), 1, false);
  }

  SDL_Surface* filled(int w, int h, engine::Color fill, double alpha) {
    SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(made, nullptr, SDL_MapRGBA(made->format, fill.r, fill.g, fill.b, fill.a));
    return keep(made, alpha, true);
  }

  engine::Engine& engine_;
  SDL_PixelFormatEnum format_;
  std::map<std::string, SDL_Surface*> pictures_;
  std::vector<SDL_Surface*> surfaces_;
  std::vector<Blit> blits_;
  bool clear_ = true;
};

// Pixels where the two pictures differ by more than rounding, as a check
// that both draw the same picture.
int pixelsApart(SDL_Surface* a, SDL_Surface* b) {
  int apart = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* rowA = reinterpret_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rowB = reinterpret_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(rowA[x + c] - rowB[x + c]));
      apart += worst > 8;
    }
  }
  return apart;
}

void BM_DrawnFrameBesideFairBlits(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  LevelInPlay& level = frozenLevel();
  engine::OffscreenTarget rendered, blitted;
  engine::Renderer renderer(rendered.renderer());
  FairBlits blits(level.engine(), SDL_PIXELFORMAT_ARGB8888);
  renderer.draw(level.engine());  // textures made before the clock starts
  Clock::duration rendererTime{}, blitsTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    renderer.draw(level.engine());
    SDL_RenderFlush(rendered.renderer());
    const auto between = Clock::now();
    blits.draw(blitted.surface());
    const auto end = Clock::now();
    rendererTime += between - start;
    blitsTime += end - between;
  }
  const double frames = double(state.iterations());
  const double rendererUs = std::chrono::duration<double, std::micro>(rendererTime).count() / frames;
  const double blitsUs = std::chrono::duration<double, std::micro>(blitsTime).count() / frames;
  state.counters["renderer_us"] = rendererUs;
  state.counters["blits_us"] = blitsUs;
  state.counters["renderer_per_blits"] = rendererUs / blitsUs;
  state.counters["pictures"] = double(blits.count());
  state.counters["pixels_apart"] = double(pixelsApart(rendered.surface(), blitted.surface()));
}
BENCHMARK(BM_DrawnFrameBesideFairBlits)->Unit(benchmark::kMicrosecond);

}  // namespace

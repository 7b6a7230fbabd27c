/*
 * Draws one frame through SDL: the stage's display tree, then physics outlines if asked for, the
 * popup and an open alert on top. Picture textures are made on first use and kept by file and
 * sharpness; when the scene visit changes, those whose files are no longer on the stage become
 * spares that new pictures may take over. The output scale is read near the start of each frame
 * and decides sharpness, so the helpers count on draw having set it. Alpha is multiplied down the
 * tree from 1.0 at the stage.
 */
#include "engine/renderer.h"

#include "engine/engine.h"
#include "engine/picture_texture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>

#include <cmath>
#include <set>

namespace engine {

namespace {

// Clamping keeps the result within a byte. It is rounded, so 255 at 0.5 gives 128, and an alpha of
// 0.999 still gives 255 and counts as opaque.
Uint8 scaled(Uint8 value, double alpha) { return Uint8(std::lround(value * std::clamp(alpha, 0.0, 1.0))); }

SDL_FRect rectOf(const Bounds& b) { return {float(b.left), float(b.top), float(b.right - b.left), float(b.bottom - b.top)}; }

void fillCircle(SDL_Renderer* renderer, double cx, double cy, double radius) {
  for (double dy = -radius; dy <= radius; dy += 1) {
    const double half = std::sqrt(std::max(0.0, radius * radius - dy * dy));
    SDL_RenderDrawLineF(renderer, float(cx - half), float(cy + dy), float(cx + half), float(cy + dy));
  }
}

// Keys for the alert's own texts, apart from every display object's serial.
constexpr std::uint64_t alertKeyBase = 0xA1E7000000000000ull;

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer), textures_(std::make_unique<Textures>(renderer)) {
  // Without blending, the alpha of filled shapes and lines would be ignored.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Renderer::~Renderer() = default;

Renderer::Textures::~Textures() {
  for (auto& [file, image] : images) SDL_DestroyTexture(image.texture);
}

// Starts again with an empty set; pictures are made anew as later frames ask for them.
void Renderer::texturesLost() { textures_ = std::make_unique<Textures>(renderer_); }

// The texture of a picture at the output's scale, set up to be drawn at this
// alpha. Opaque pictures drawn fully opaque skip blending, which the software
// renderer pays for dearly.
const Renderer::ImageTexture& Renderer::imageTexture(Engine& engine, const std::string& file, double alpha) {
  // Sharpness is part of the key, so one file can have two textures at once, one for each side of
  // the scale limit.
  const bool sharp = outputScale_ >= ImageCache::doubleSizeFrom;
  auto& images = textures_->images;
  auto found = images.find({file, sharp});
  // The decoded pixels live on only as the texture.
  if (found == images.end()) found = images.emplace(std::pair{file, sharp}, madeTexture(engine, file)).first;
  const ImageTexture& image = found->second;
  // A failed picture is kept as an entry with a null texture, so it is not decoded again on every
  // frame.
  if (!image.texture) return image;
  const Uint8 alphaMod = scaled(255, alpha);
  // Both settings belong to the texture, not to one drawing of it. Two objects may show the same
  // file at different alphas, so this has to run before each copy.
  SDL_SetTextureBlendMode(image.texture, image.opaque && alphaMod == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(image.texture, alphaMod);
  return image;
}

// A picture whose rows break off is reported and gives way to what stands
// in for it: the picture itself for its twin, the placeholder for the picture.
Renderer::ImageTexture Renderer::madeTexture(Engine& engine, const std::string& file) {
  ImageCache& images = engine.images();
  constexpr int tries = 3;  // the twin, the picture, the placeholder
  for (int i = 0; i < tries; ++i) {
    const ImageCache::Picture picture = images.picture(file, outputScale_);
    const PictureTexture made = pictureTexture(renderer_, *picture.rows, textures_->spares);
    // A null texture also returns here when the rows did not break off, since another source is
    // tried only for broken rows. The density is that of the picture really used, which sprite
    // frames need to find their pixels.
    if (!made.brokeOff) return {made.texture, made.opaque, picture.density};
    images.brokeOff(picture);
  }
  return {};
}

void Renderer::draw(Engine& engine) {
  // A scene left behind the pictures only it showed: their textures become
  // spares before the new scene's are made, and the pictures are made again
  // if they are shown again.
  if (const Owner visit = engine.scenes().visit(); visit != drawnVisit_) {
    drawnVisit_ = visit;
    dropUnlistedPictures(engine);
  }
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // The larger axis decides, so a stretched output still gets enough detail both ways. This must
  // come before the backdrop test, which may already make a texture.
  outputScale_ = std::max(scaleX, scaleY);
  if (!backdropCoversScreen(engine)) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }

  // Each layer is painted over the ones before it, so this order decides what covers what.
  drawGroup(engine, *engine.display().stage(), 1.0);
  if (engine.physics().drawMode() != DrawMode::normal) drawBodies(engine);
  textures_->popup.draw(renderer_, engine.popups());
  if (engine.alerts().isOpen()) drawAlert(engine);

  textures_->texts.dropUnused();
  // Comes after all drawing, because a picture first met halfway through the tree can still take a
  // spare.
  textures_->spares.destroyAll();
}

namespace {

// A null object means that nothing visible was found.
struct Drawn {
  const DisplayObject* object = nullptr;
  double alpha = 0;
};

// The first object that the display list draws, bottom-most, with its alpha.
Drawn firstDrawn(const Group& group, double parentAlpha) {
  for (const DisplayObject* child : group.shownChildren()) {
    const double alpha = parentAlpha * child->alpha;
    if (alpha <= 0) continue;
    if (auto* inner = dynamic_cast<const Group*>(child)) {
      // A group with nothing visible inside gives no object, and the search goes on with its next
      // sibling.
      if (const Drawn found = firstDrawn(*inner, alpha); found.object) return found;
    } else {
      return {child, alpha};
    }
  }
  return {};
}

// The picture files of a group's objects, hidden ones too, and of the groups within.
void collectPictures(const Group& group, std::set<std::string>& files) {
  for (const ObjectPtr& child : group.children()) {
    // Hidden objects count so that showing one again within the scene finds its texture still
    // there.
    if (auto* inner = dynamic_cast<const Group*>(child.get())) collectPictures(*inner, files);
    else if (auto* image = dynamic_cast<const Image*>(child.get())) files.insert(image->file());
    else if (auto* sprite = dynamic_cast<const Sprite*>(child.get())) files.insert(sprite->sheet().file);
  }
}

}  // namespace

void Renderer::dropUnlistedPictures(Engine& engine) {
  std::set<std::string> listed;
  collectPictures(*engine.display().stage(), listed);
  auto& images = textures_->images;
  for (auto it = images.begin(); it != images.end();) {
    // Only the file name is compared, so both the sharp and the plain texture of a listed file
    // stay.
    if (listed.count(it->first.first)) {
      ++it;
    } else {
      // The spares take the texture over, so the entry is erased without destroying it.
      textures_->spares.keep(it->second.texture);
      it = images.erase(it);
    }
  }
}

// Whether the first thing drawn is an opaque picture over the whole screen,
// which makes clearing the screen first wasted work.
bool Renderer::backdropCoversScreen(Engine& engine) {
  // In debug mode drawObject paints nothing, so no picture would cover the old frame.
  if (engine.physics().drawMode() == DrawMode::debug) return false;
  const Drawn first = firstDrawn(*engine.display().stage(), 1.0);
  const auto* image = dynamic_cast<const Image*>(first.object);
  // Uses the same rounding as imageTexture, so a picture passes here exactly when its alpha lets
  // it be drawn without blending.
  if (!image || scaled(255, first.alpha) != 255) return false;
  const Bounds b = image->stageBounds();
  if (b.left > 0 || b.top > 0 || b.right < Display::contentWidth || b.bottom < Display::contentHeight) return false;
  // May make the texture now; the drawing that follows then finds it in the cache.
  return imageTexture(engine, image->file(), first.alpha).opaque;
}

void Renderer::drawGroup(Engine& engine, const Group& group, double parentAlpha) {
  for (const DisplayObject* child : group.shownChildren()) {
    // Alphas multiply on the way down: a child at 0.5 in a group at 0.5 is drawn at 0.25.
    const double alpha = parentAlpha * child->alpha;
    if (auto* inner = dynamic_cast<const Group*>(child)) drawGroup(engine, *inner, alpha);
    else drawObject(engine, *child, alpha);
  }
}

void Renderer::drawObject(Engine& engine, const DisplayObject& object, double alpha) {
  if (alpha <= 0) return;
  // Debug mode shows the physics bodies alone; they are drawn later by drawBodies.
  if (engine.physics().drawMode() == DrawMode::debug) return;
  const SDL_FRect area = rectOf(object.stageBounds());
  // What lies wholly outside the stage shows nothing; it is not drawn.
  if (area.x > Display::contentWidth || area.y > Display::contentHeight || area.x + area.w < 0 || area.y + area.h < 0)
    return;

  if (auto* image = dynamic_cast<const Image*>(&object)) {
    SDL_RenderCopyF(renderer_, imageTexture(engine, image->file(), alpha).texture, nullptr, &area);
  } else if (auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    const SpriteSheet& sheet = sprite->sheet();
    // Sheet frames count from 1, while the column and row arithmetic needs 0.
    const int index = sprite->sheetFrame() - 1;
    const ImageTexture& texture = imageTexture(engine, sheet.file, alpha);
    const int d = texture.density;
    // Frames run left to right, then down. With 4 columns, frame 6 has index 5, so column 1 and
    // row 1; at 32 by 32 and density 2 its source is the 64 by 64 square at 64, 64. The density
    // applies to the source only, so the size on stage stays the same.
    const SDL_Rect source{(index % sheet.columns) * sheet.frameWidth * d, (index / sheet.columns) * sheet.frameHeight * d,
                          sheet.frameWidth * d, sheet.frameHeight * d};
    SDL_RenderCopyF(renderer_, texture.texture, &source, &area);
  } else if (auto* rect = dynamic_cast<const Rect*>(&object)) {
    SDL_SetRenderDrawColor(renderer_, rect->fill.r, rect->fill.g, rect->fill.b, scaled(rect->fill.a, alpha));
    SDL_RenderFillRectF(renderer_, &area);
  } else if (auto* circle = dynamic_cast<const Circle*>(&object)) {
    SDL_SetRenderDrawColor(renderer_, circle->fill.r, circle->fill.g, circle->fill.b, scaled(circle->fill.a, alpha));
    fillCircle(renderer_, area.x + area.w / 2, area.y + area.h / 2, area.w / 2);
  } else if (auto* text = dynamic_cast<const Text*>(&object)) {
    const TextTextures::Style style{text->font(), text->fontSize(), text->color, true};
    // The serial is the cache key, so two objects with equal text keep separate entries. The
    // colour's own alpha is folded in: 128 at an object alpha of 0.5 gives about 0.25.
    textures_->texts.draw(engine.fonts(), text->serial(), text->text(), style, outputScale_, area, alpha * text->color.a / 255.0);
  }
}

void Renderer::drawBodies(Engine& engine) {
  for (const ObjectPtr& object : engine.physics().bodiesForDrawing()) {
    const Body* body = object->body();
    if (!body) continue;
    const b2Body* raw = body->raw();
    // The first fixture decides the colour for the whole body: orange for a sensor, green for a
    // solid one. A body without fixtures gets no outline.
    const bool sensor = raw->GetFixtureList() && raw->GetFixtureList()->IsSensor();
    SDL_SetRenderDrawColor(renderer_, sensor ? 255 : 0, sensor ? 160 : 220, sensor ? 0 : 60, 220);
    const b2Vec2 origin = raw->GetPosition();
    constexpr double ppm = Physics::pixelsPerMetre;
    for (const b2Fixture* fixture = raw->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
      // Box2D works in metres, so lengths and positions are multiplied by ppm to reach stage
      // pixels. Only circles and polygons are outlined; other shapes pass both casts and draw
      // nothing.
      if (auto* circle = dynamic_cast<const b2CircleShape*>(fixture->GetShape())) {
        const double r = circle->m_radius * ppm;
        // The outline is 32 straight pieces of 11.25 degrees each, every piece starting where the
        // last one ended.
        for (int i = 0; i < 32; ++i) {
          const double a0 = i * 2 * M_PI / 32, a1 = (i + 1) * 2 * M_PI / 32;
          SDL_RenderDrawLineF(renderer_, float(origin.x * ppm + r * std::cos(a0)), float(origin.y * ppm + r * std::sin(a0)),
                              float(origin.x * ppm + r * std::cos(a1)), float(origin.y * ppm + r * std::sin(a1)));
        }
      } else if (auto* polygon = dynamic_cast<const b2PolygonShape*>(fixture->GetShape())) {
        for (int i = 0; i < polygon->m_count; ++i) {
          const b2Vec2 a = raw->GetWorldPoint(polygon->m_vertices[i]);
          // The remainder closes the outline: with 4 vertices, the last step joins vertex 3 to
          // vertex 0. GetWorldPoint applies the body's position and rotation.
          const b2Vec2 b = raw->GetWorldPoint(polygon->m_vertices[(i + 1) % polygon->m_count]);
          SDL_RenderDrawLineF(renderer_, float(a.x * ppm), float(a.y * ppm), float(b.x * ppm), float(b.y * ppm));
        }
      }
    }
  }
}

void Renderer::drawTextCentred(Engine& engine, std::uint64_t key, const std::string& text, int size, double centerX,
                               double top, Color color) {
  // The area takes the measured size, so the text is not stretched, and starts half its width left
  // of the centre: 80 wide around 160 starts at 120.
  const Point measured = engine.fonts().measure("Arial", size, text);
  const SDL_FRect area{float(centerX - measured.x / 2), float(top), float(measured.x), float(measured.y)};
  textures_->texts.draw(engine.fonts(), key, text, {"Arial", size, color, false}, outputScale_, area, 1.0);
}

void Renderer::drawAlert(Engine& engine) {
  Alerts& alerts = engine.alerts();
  const AlertLayout layout = alerts.layout(engine.fonts());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 110);
  // A null rectangle means the whole target, so everything drawn so far is dimmed behind the
  // alert.
  SDL_RenderFillRect(renderer_, nullptr);
  textures_->alertPainting.draw(renderer_, layout, outputScale_);

  // Keys are handed out in drawing order: with two message lines the title has the base, the lines
  // base + 1 and + 2, and the first button base + 3. An unchanged alert therefore gets the same
  // keys on each frame.
  std::uint64_t key = alertKeyBase;
  drawTextCentred(engine, key++, alerts.title(), Alerts::titleSize, layout.titleAt.x, layout.titleAt.y,
                  AlertPainting::titleInk);
  for (std::size_t i = 0; i < layout.messageLines.size(); ++i)
    drawTextCentred(engine, key++, layout.messageLines[i], Alerts::messageSize, layout.lineAt[i].x, layout.lineAt[i].y,
                    AlertPainting::messageInk);
  // The layout's buttons and the alert's captions are matched by index, so both must have the same
  // order and length.
  for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
    // Text is placed by its top edge, so it starts 0.6 of the font size above the button's middle:
    // 12 above for a size of 20.
    const double middle = (layout.buttons[i].top + layout.buttons[i].bottom) / 2;
    drawTextCentred(engine, key++, alerts.buttons()[i], Alerts::buttonSize, (layout.buttons[i].left + layout.buttons[i].right) / 2,
                    middle - Alerts::buttonSize * 0.6, AlertPainting::buttonInk);
  }
}

}  // namespace engine

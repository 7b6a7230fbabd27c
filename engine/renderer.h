#pragma once

#include "engine/alert_painting.h"
#include "engine/ownership.h"
#include "engine/spare_textures.h"
#include "engine/text_textures.h"
#include "engine/web_popup_texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Engine;
class DisplayObject;
class Group;

// Draws the display list, the physics outlines in debug modes, the open web
// popup and the open alert through an SDL renderer, in content pixels. The window and the
// offscreen surface of headless runs share this code.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void draw(Engine& engine);
  // The renderer has lost its textures (its device or targets were reset):
  // everything is made again, from the files, as it is next drawn.
  void texturesLost();

 private:
  bool backdropCoversScreen(Engine& engine);
  // Gives the textures of pictures that no display object shows any more to
  // the spares, which the new scene's pictures may take before the draw ends.
  void dropUnlistedPictures(Engine& engine);
  void drawGroup(Engine& engine, const Group& group, double parentAlpha);
  void drawObject(Engine& engine, const DisplayObject& object, double alpha);
  void drawBodies(Engine& engine);
  void drawAlert(Engine& engine);
  struct ImageTexture {
    SDL_Texture* texture = nullptr;
    bool opaque = false;  // every pixel fully opaque: copied without blending
    int density = 1;      // texture pixels per content pixel
  };

  const ImageTexture& imageTexture(Engine& engine, const std::string& file, double alpha);
  ImageTexture madeTexture(Engine& engine, const std::string& file);
  void drawTextCentred(Engine& engine, std::uint64_t key, const std::string& text, int size, double centerX,
                       double top, Color color);

  // Everything drawn that the renderer holds as textures.
  struct Textures {
    explicit Textures(SDL_Renderer* renderer) : texts(renderer) {}
    ~Textures();
    // By file and whether the output asks for twice-size pictures.
    std::map<std::pair<std::string, bool>, ImageTexture> images;
    SpareTextures spares;
    TextTextures texts;
    AlertPainting alertPainting;
    WebPopupTexture popup;
  };

  SDL_Renderer* renderer_;
  double outputScale_ = 1;  // output pixels per content pixel, the larger of the two axes
  Owner drawnVisit_ = startupOwner;  // the scene visit last drawn
  std::unique_ptr<Textures> textures_;
};

}  // namespace engine

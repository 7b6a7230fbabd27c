#include "engine/desktop_app.h"

#include "engine/alsa_messages.h"
#include "engine/command_line.h"
#include "engine/engine.h"
#include "engine/file_reading.h"
#include "engine/frame_pacer.h"
#include "engine/quoted_text.h"
#include "engine/renderer.h"
#include "engine/window_manager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <strings.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>

namespace engine {

namespace {

// A display to open: one named by the environment, or a video driver asked
// for explicitly. Without either SDL would fall back to its offscreen driver
// and the game would run where nobody can see it.
bool displayNamed() {
  // A variable that is set but empty counts as unset.
  for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* value = std::getenv(variable); value && *value) return true;
  return false;
}

// The window's icon, drawn with the art into the resources; a window without
// it still plays.
void setWindowIcon(SDL_Window* window, const std::filesystem::path& file) {
  const FileContents png = readRegularFile(file, pictureFileLimit);
  if (!png) return;
  SDL_Surface* icon = IMG_Load_RW(SDL_RWFromConstMem(png.bytes.data(), int(png.bytes.size())), 1);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// SDL falls back to a driver that shows nothing when no display named by the
// environment answers. Such a driver is used only when asked for by name.
bool unseenDriverNotAskedFor() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return true;
  if (strcasecmp(driver, "offscreen") != 0 && strcasecmp(driver, "dummy") != 0) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || strcasecmp(driver, asked) != 0;
}

std::string environmentValue(const char* variable) {
  const char* value = std::getenv(variable);
  return std::string(variable) + (value ? "=" + quotedText(value) : " unset");
}

// Maps window events to the engine's touches and keys. Touch and mouse are
// one stream: SDL's mouse events made from touches are dropped.
class WindowInput {
 public:
  WindowInput(SDL_Window* window, Engine& engine) : window_(window), engine_(engine) {}

  // The mouse is touch 0 and fingers are numbered from 1, so the two never share a touch id.
  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
        touch(mouseDown_ ? TouchPhase::began : TouchPhase::ended, windowToContent(event.button.x, event.button.y), 0);
        break;
      case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held: a touch has no hovering.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        touch(TouchPhase::moved, windowToContent(event.motion.x, event.motion.y), 0);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // SDL gives finger positions as fractions of the window, so 0.5, 0.5 is 240, 160 in the
        // 480 x 320 content.
        const Point at{event.tfinger.x * Display::contentWidth, event.tfinger.y * Display::contentHeight};
        const int finger = fingerNumber(event.tfinger.fingerId);
        const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::began
                                 : event.type == SDL_FINGERUP ? TouchPhase::ended
                                                              : TouchPhase::moved;
        touch(phase, at, finger);
        // Forgotten only after the end is queued under its number; the next contact gets a new
        // number even if SDL uses the same finger id again.
        if (phase == TouchPhase::ended) fingers_.erase(event.tfinger.fingerId);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key gives one down event and a held F11 toggles once.
        if (event.key.repeat) return;
        const SDL_Keycode key = event.key.keysym.sym;
        const bool altEnter = key == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT);
        // The key that toggles the screen mode is still queued for the game below.
        if (event.type == SDL_KEYDOWN && (key == SDLK_F11 || altEnter)) toggleFullscreen();
        const std::string name = key == SDLK_ESCAPE || key == SDLK_AC_BACK ? "back" : keyName(key);
        engine_.input().queue(KeyEvent{event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up, name});
        break;
      }
      default: break;
    }
  }

 private:
  static std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }

  Point windowToContent(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    // In a window 960 wide, x 480 becomes 240. The lower bound of 1 avoids dividing by zero.
    return {x * Display::contentWidth / std::max(w, 1), y * Display::contentHeight / std::max(h, 1)};
  }

  int fingerNumber(SDL_FingerID finger) {
    auto found = fingers_.find(finger);
    if (found != fingers_.end()) return found->second;
    const int number = nextFinger_++;
    fingers_[finger] = number;
    return number;
  }

  void touch(TouchPhase phase, Point at, int touchId) {
    engine_.input().queue(TouchEvent{phase, at.x, at.y, touchId});
  }

  void toggleFullscreen() {
    if (lacksWindowManager(window_)) return toggleScreenCover();
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Some window managers keep the screen's size for the window when it
    // leaves fullscreen; setting the size again brings the window back.
    if (full) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  }

  // With no window manager nobody takes the fullscreen request, so the window
  // itself is moved and sized over its screen, and back.
  void toggleScreenCover() {
    if (coversScreen_) {
      SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
      SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    } else {
      SDL_Rect screen{0, 0, 0, 0};
      if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) != 0) return;
      SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
      SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
      SDL_SetWindowPosition(window_, screen.x, screen.y);
      SDL_SetWindowSize(window_, screen.w, screen.h);
    }
    coversScreen_ = !coversScreen_;
  }

  SDL_Window* window_;
  Engine& engine_;
  bool mouseDown_ = false;
  int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
  bool coversScreen_ = false;
  std::map<SDL_FingerID, int> fingers_;
  int nextFinger_ = 1;
};

}  // namespace

int runDesktop(int argc, char** argv, const GameHooks& hooks) {
  prepareProcess();
  const AppIdentity& identity = hooks.identity;
  const std::string& program = identity.program;
  AppOptions app(identity);
  CommandLine commandLine(program, "Plays " + identity.title + " in a window.");
  app.addTo(commandLine);
  if (const auto status = exitBeforeRun(commandLine, argc, argv)) return *status;

  EngineOptions options;
  try {
    options = app.engineOptions();
  } catch (const UsageError& error) {
    std::cerr << program << ": " << error.what() << '\n';
    return 2;
  }

  int exitStatus = 0;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdlRenderer = nullptr;
  {
    options.seed = SDL_GetPerformanceCounter();
    routeAlsaMessagesToLog();
    options.soundOutput = SoundOutput::device;
    options.openLinks = true;
    Engine engine(options);
    // The game and its start-up are checked before a display is needed, so
    // a refused start-up is told as such on any machine.
    try {
      hooks.registerGame(engine);
      requireStartup(engine, app.startup);
    } catch (const UsageError& error) {
      std::cerr << program << ": " << error.what() << '\n';
      exitStatus = 2;
    } catch (const std::exception& error) {
      // A missing or malformed configuration file ends the game here, named.
      std::cerr << program << ": " << error.what() << '\n';
      exitStatus = 1;
    }
    if (exitStatus == 0 && !displayNamed()) {
      std::cerr << program << ": no display found: DISPLAY and WAYLAND_DISPLAY are unset "
                << "(set SDL_VIDEODRIVER to run on another video driver)\n";
      exitStatus = 1;
    }
    if (exitStatus == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      std::cerr << program << ": cannot open a display: " << SDL_GetError() << '\n';
      exitStatus = 1;
    }
    if (exitStatus == 0 && unseenDriverNotAskedFor()) {
      std::cerr << program << ": cannot open a display (" << environmentValue("DISPLAY") << ", "
                << environmentValue("WAYLAND_DISPLAY") << "): none answers, and the \"" << SDL_GetCurrentVideoDriver()
                << "\" driver shows nothing (set SDL_VIDEODRIVER to it to run unseen)\n";
      exitStatus = 1;
    }
    if (exitStatus == 0) {
      SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
      // The renderer draws in 2D only: no depth or stencil buffer beside the window's.
      SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
      SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
      window = SDL_CreateWindow(identity.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 640,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window) {
        std::cerr << program << ": cannot open a window: " << SDL_GetError() << '\n';
        exitStatus = 1;
      }
    }
    if (window) {
      setWindowIcon(window, options.resourceDir / identity.iconFile);
      // Vsync where the driver offers it; the pacer below keeps the game at 30
      // frames a second whatever the monitor's refresh rate.
      SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
      sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
      if (!sdlRenderer) sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
      // After the renderer, which may make the window anew: never smaller than the content.
      SDL_SetWindowMinimumSize(window, int(Display::contentWidth), int(Display::contentHeight));
      SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    }
    std::optional<Renderer> renderer;
    if (exitStatus == 0) {
      renderer.emplace(sdlRenderer);
      engine.setRenderer(&*renderer);
      try {
        engine.runStartup(app.startup);
      } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        exitStatus = 1;
      }
    }

    WindowInput input(window, engine);
    bool minimised = false;
    FramePacer pacer{double(SDL_GetTicks64())};
    while (exitStatus == 0 && !engine.device().quitRequested()) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) engine.device().quit();
        if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) renderer->texturesLost();
        if (event.type == SDL_WINDOWEVENT) {
          const bool hidden = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
          const bool shown = event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN;
          if (hidden && !minimised) engine.audio().pauseAll();
          if (shown && minimised) {
            engine.audio().resumeAll();
            pacer.restart(double(SDL_GetTicks64()));
          }
          if (hidden) minimised = true;
          if (shown) minimised = false;
        }
        input.handle(event);
      }
      if (minimised) {
        SDL_Delay(50);
        continue;
      }
      int outW = 480, outH = 320;
      SDL_GetRendererOutputSize(sdlRenderer, &outW, &outH);
      SDL_RenderSetScale(sdlRenderer, float(outW / Display::contentWidth), float(outH / Display::contentHeight));
      engine.runFrame();
      engine.audio().mixFrame();
      SDL_RenderPresent(sdlRenderer);

      if (const double waitMs = pacer.waitAfterFrame(double(SDL_GetTicks64())); waitMs > 0) SDL_Delay(Uint32(waitMs));
    }
  }
  if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return exitStatus;
}

}  // namespace engine

#pragma once

struct SDL_Window;

namespace engine {

// Whether the window is on an X display that no window manager runs: there
// nobody answers a request for fullscreen, and the window has to be moved and
// sized over the screen itself.
bool lacksWindowManager(SDL_Window* window);

}  // namespace engine

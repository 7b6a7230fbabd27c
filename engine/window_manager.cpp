#include "engine/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
// After SDL's headers: Xlib's macros (None, Bool, Status) would clash with them.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace engine {

bool lacksWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  // A window manager of the desktop standards names its check window on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return true;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* value = nullptr;
  const bool named = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &remaining, &value) == Success &&
                     type == XA_WINDOW && count == 1;
  if (value) XFree(value);
  return !named;
}

}  // namespace engine

/*
 * Formats each message libasound reports and hands it to SDL's log, with the error's text appended
 * when the code is not zero.
 */
#include "engine/alsa_messages.h"

#include <SDL.h>
#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

void logAlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...) {
  char message[512];
  va_list arguments;
  va_start(arguments, format);
  // A longer message is cut to 511 characters and still terminated.
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  SDL_LogDebug(SDL_LOG_CATEGORY_AUDIO, "ALSA %s:%d (%s): %s%s%s", file, line, function, message, error ? ": " : "",
               error ? snd_strerror(error) : "");
}

}  // namespace

void routeAlsaMessagesToLog() { snd_lib_error_set_handler(logAlsaMessage); }

}  // namespace engine

#pragma once

namespace engine {

// libasound writes its errors straight to the terminal: on a machine without
// a sound card, eight lines before the game's own "no sound device". From
// this call on they go to SDL's log as debug messages of its audio category,
// which the log leaves out unless that category's priority is raised.
void routeAlsaMessagesToLog();

}  // namespace engine

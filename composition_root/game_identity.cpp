/*
 * Gathers the game's names and files into one value; the configuration file and default start-up
 * come from their own modules' constants, the version and installed resources from macros.
 */
#include "composition_root/game_identity.h"

#include "front_end/startup_main.h"
#include "game_core/config_keys.h"

engine::AppIdentity gameIdentity() {
  return {.program = "wendrill",
          .headlessProgram = "wendrill-headless",
          .title = "Wendrill",
          .maker = "Pellivar Studios",
          .version = WENDRILL_VERSION,
          .documentsVariable = "WENDRILL_DOCUMENTS_DIR",
          .iconFile = "wendrill-icon.png",
          .configFile = game_core::configFileName,
          .defaultStartup = front_end::mainStartup,
          .installedResources = WENDRILL_INSTALLED_RESOURCES};
}

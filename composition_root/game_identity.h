#pragma once

#include "engine/app_setup.h"

// Who the game is to the player and the system: its commands, its window, its
// maker and the folders and files named after it.
engine::AppIdentity gameIdentity();

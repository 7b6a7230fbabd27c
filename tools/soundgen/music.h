// The game's music loop, "sand_and_sun_loop3.wav".
#pragma once

#include "synth.h"

namespace soundgen {

Buf music();

}  // namespace soundgen

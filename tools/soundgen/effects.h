// The game's sound effects and jingles, each made afresh on every call.
#pragma once

#include "synth.h"

namespace soundgen {

Buf click();
Buf flapLoop();  // loops
Buf chomp();
Buf whoosh();
Buf boo1();
Buf boo2();
Buf applause1();
Buf cheer();
Buf levelUp();
Buf poof();
Buf boom();
Buf coinLoop();  // loops
Buf tada();
Buf youLose();
Buf speedZip();

}  // namespace soundgen

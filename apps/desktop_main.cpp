#include "engine/desktop_app.h"
#include "front_end/game.h"

int main(int argc, char** argv) { return engine::runDesktop(argc, argv, WENDRILL_STARTUP, gameHooks()); }

/*
 * Hands the command line and the game's hooks to the desktop runner, whose result is the exit
 * code.
 */
#include "engine/desktop_app.h"
#include "composition_root/register_game.h"

int main(int argc, char** argv) { return engine::runDesktop(argc, argv, gameHooks()); }

/*
 * Switches the inputs and physics of a run on at its start and off at its end. The finger on the
 * screen and the one on the keys share a single touch handler, so the run treats them alike. Both
 * end and release go through removeListeners, which can run twice because each stored id is
 * cleared once used.
 */
#include "flight/play_session.h"

#include "flight/sound_channels.h"
#include "game_core/house_ad.h"
#include "game_core/settings_keys.h"

#include <nlohmann/json.hpp>

namespace flight {

namespace {
constexpr double resultsDelayMs = 900;
}  // namespace

void PlaySession::listenForKeys(std::function<void(engine::TouchEvent&)> startTouch) {
  keyFinger_.listen(game_.engine, std::move(startTouch));
}

void PlaySession::start(const engine::SoundHandle& music, engine::FrameListener coursePass,
                        engine::TouchListener onScreenTouch) {
  engine::Engine& engine = game_.engine;
  engine.physics().start();
  if (game_.settings.loadNumber(game_core::musicOnKey) == 1)
    engine.audio().play(music, {.channel = channels::levelMusic, .loops = -1});
  coursePass_ = engine.runtime().addFrameListener(std::move(coursePass));
  // The keys take a copy of the handler, so this has to come before the line that moves it away.
  keyFinger_.play(onScreenTouch);
  screenTouch_ = engine.runtime().addTouchListener(std::move(onScreenTouch));
}

void PlaySession::end(bool won, SceneTimers& timers, std::function<void()> showResults) {
  engine::Engine& engine = game_.engine;
  engine.trace().event("gameOver", {{"won", won}});
  removeListeners();
  engine.physics().pause();
  game_core::refreshHouseAd(game_);
  // The timer is the scene's, so leaving the scene within the 900 ms cancels the results.
  timers.start(resultsDelayMs, [showResults = std::move(showResults)](const engine::TimerEvent&) { showResults(); });
}

void PlaySession::release() {
  game_.engine.physics().stop();
  removeListeners();
  keyFinger_.release(game_.engine);
}

void PlaySession::removeListeners() {
  engine::RuntimeListeners& runtime = game_.engine.runtime();
  if (coursePass_) runtime.removeFrameListener(*coursePass_);
  coursePass_.reset();
  flight_.stopFlapForce();
  if (screenTouch_) runtime.removeTouchListener(*screenTouch_);
  screenTouch_.reset();
  // This drops only the handlers; the key listener itself stays until release and goes on tracking
  // which keys are held.
  keyFinger_.stop();
}

}  // namespace flight

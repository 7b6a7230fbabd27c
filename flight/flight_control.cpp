/*
 * Turns presses and releases into the bird's lift, sound and animation. setBird() must come before
 * press() and release(), which both use the bird. flapListener_ holds an id just while the force
 * is on, and its callback captures this object, which must outlive it.
 */
#include "flight/flight_control.h"

#include "flight/sound_channels.h"

namespace flight {

void FlightControl::setBird(std::shared_ptr<engine::Sprite> bird, engine::SoundHandle flapping) {
  bird_ = std::move(bird);
  flapping_ = std::move(flapping);
}

void FlightControl::applyFlapForce() { bird_->body()->applyForce(0, flapForce_, bird_->x, bird_->y); }

void FlightControl::press() {
  engine_.audio().play(flapping_, {.channel = channels::flapping, .loops = -1});
  bird_->prepare("flapping");
  bird_->play();
  // Several fingers down still lift the bird with one force.
  if (!flapListener_)
    flapListener_ = engine_.runtime().addFrameListener([this](const engine::FrameEvent&) { applyFlapForce(); });
}

void FlightControl::release() {
  engine_.audio().stop(channels::flapping);
  stopFlapForce();
  bird_->body()->setLinearDamping(glideDamping);
  bird_->prepare("gliding");
  bird_->play();
  bird_->pause();
}

void FlightControl::stopFlapForce() {
  // With no id held there is nothing to remove, so release() and the end of a run can both call
  // this.
  if (!flapListener_) return;
  engine_.runtime().removeFrameListener(*flapListener_);
  flapListener_.reset();
}

}  // namespace flight

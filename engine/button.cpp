/*
 * Builds a push button from two pictures in a group and turns touches on it into presses and
 * releases. make puts both faces in the group, adds it to the stage and routes touches to onTouch,
 * which swaps the visible face through showPressed and calls the callbacks from the options.
 */
#include "engine/button.h"

#include "engine/engine.h"

namespace engine {

std::shared_ptr<Button> Button::make(Engine& engine, ButtonOptions options) {
  std::shared_ptr<Button> button(new Button(engine, std::move(options)));
  Display& display = engine.display();
  const std::string& over = button->options_.overImage.empty() ? button->options_.defaultImage : button->options_.overImage;
  button->resting_ = display.newImage(button->options_.defaultImage, 0, 0);
  button->pressedImage_ = display.newImage(over, 0, 0);
  for (const ObjectPtr& face : {button->resting_, button->pressedImage_}) {
    face->x = 0;
    face->y = 0;
    button->insert(face);
  }
  button->pressedImage_->isVisible = false;
  display.stage()->insert(button);
  // Held weakly, since a button owned by its own listener would stay alive for good.
  std::weak_ptr<Button> weak = button;
  button->addTouchListener([weak](TouchEvent& event) {
    auto self = weak.lock();
    return self ? self->onTouch(event) : false;
  });
  return button;
}

void Button::showPressed(bool pressed) {
  pressed_ = pressed;
  resting_->isVisible = !pressed;
  pressedImage_->isVisible = pressed;
}

bool Button::onTouch(TouchEvent& event) {
  auto keepAlive = shared_from_this();
  const bool inside = stageBounds().contains(event.x, event.y);
  switch (event.phase) {
    case TouchPhase::began:
      engine_.input().setFocus(keepAlive, event.touchId);
      showPressed(true);
      if (options_.onEvent) options_.onEvent({"press", options_.id});
      break;
    case TouchPhase::moved:
      showPressed(inside);
      break;
    case TouchPhase::ended: {
      // pressed_ follows the last move, so a finger that slides off and back on still releases;
      // one lifted outside does not.
      const bool release = pressed_ && inside;
      showPressed(false);
      if (release) {
        if (options_.onRelease) options_.onRelease();
        // onRelease may have removed the button; then no "release" event is sent.
        if (options_.onEvent && !isRemoved()) options_.onEvent({"release", options_.id});
      }
      break;
    }
    case TouchPhase::cancelled:
      showPressed(false);
      break;
  }
  return true;
}

}  // namespace engine

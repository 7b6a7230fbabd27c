#pragma once

#include <array>
#include <vector>

namespace flight {

// A rectangle on the screen, in content pixels.
struct Box {
  double left, top, right, bottom;
};

// What a player sees of a flying scene, each frame: the bird and, ahead of
// it, the rings by their front halves, the fruit, the speed boosts, the
// cannons and the cannon balls in flight. A ring is seen by the picture of
// its front half; where its edges and its gate lie on that picture a player
// learns by feel. Each thing carries a number that follows it from frame to
// frame.
struct RingSighting {
  int index;
  Box topEdge, bottomEdge, gate;
};
struct FruitSighting {
  double x, y;  // its centre
};
struct BoostSighting {
  int index;
  int strength;  // 1 to 3, as its picture shows
  Box picture;
};
// A cannon's ball waits inside it, unseen but solid, where a player learns it
// sits from the cannon's picture, and flies straight up (a standing cannon)
// or down (a hanging one) once fired. A cannon is solid all over its picture.
struct CannonSighting {
  int index;
  Box picture;
  bool hanging;
  bool loaded;          // its ball has not been fired yet
  double ballX, ballY;  // where its waiting ball's centre sits
};
// A ball in flight, by its centre.
struct BallSighting {
  int index;
  double x, y;
  bool rising;
};
struct PlayerView {
  bool waitingForStart = false;
  bool playing = false;
  double birdY = 0;
  std::vector<RingSighting> rings;
  std::vector<FruitSighting> fruit;
  std::vector<BoostSighting> boosts;
  std::vector<CannonSighting> cannons;
  std::vector<BallSighting> balls;
};

// The extra scroll speed a boost gives, in pixels a frame, from the frame
// after the bird flies into it, and how many frames after that contact the
// speed goes back to the start (0: not by itself).
struct BoostFeel {
  double extra;
  int lastsFrames;
};

// How a scene flies, as a player learns it by feel: in content pixels, the
// physics engine's units and frames.
struct FlightFeel {
  double birdX;
  double birdRadius;
  double birdDensity;
  double gravity;       // downward, in the physics engine's units
  double flapForce;     // upward, while a finger is down
  double glideDamping;  // linear damping from the first release on
  double groundTop, skyBottom;  // the solid bodies that stop the bird
  double startScrollSpeed;      // pixels a frame; boosts that end go back to it
  std::array<BoostFeel, 3> boosts;  // by strength
  // A moving ring steps this far a frame, turning down once its middle
  // reaches `movingRingTop` and up once it passes `movingRingTurnUp`.
  double movingRingStep, movingRingTop, movingRingTurnUp;
  double fruitReachX, fruitReachY;  // how near the bird's centre a fruit's must come to be eaten
  double ballRadius;
  double firingLine;  // a waiting ball fires once its centre's x is less than this
  double ballSpeed;   // pixels a frame, up or down, from the frame after it fires
};

// A scene that a player flies: what is on the screen and how it flies.
class PlayerViewSource {
 public:
  virtual PlayerView playerView() const = 0;
  virtual const FlightFeel& flightFeel() const = 0;

 protected:
  ~PlayerViewSource() = default;
};

}  // namespace flight

// The finger, the wheel and the keys. The window or a test feeds events in; the game reads one frame's worth.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "engine/core/math.hpp"

namespace tb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  /// In screen space.
  Vec2 position{0};
  /// Since the previous frame.
  Vec2 delta{0};
};

class Input {
 public:
  /// These two stand in `typed()` for their keys.
  static constexpr char kBackspace = '\b';
  static constexpr char kEnter = '\n';

  // A press and its release never share a frame: the later one waits.
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release(Vec2 position);
  /// The touch is taken away, as when the game goes to the background.
  void Cancel();
  /// Positive notches roll the wheel away from the player.
  void Wheel(Vec2 position, float notches);
  void Back() { next_.back = true; }
  void Type(std::string_view text) { next_.typed += text; }

  /// Touch 0, from the frame in which it begins to the one in which it ends.
  const std::optional<Touch>& touch() const { return touch_; }
  /// Where the finger or the wheel was last.
  Vec2 pointer() const { return pointer_; }
  float wheel() const { return now_.wheel; }
  bool backPressed() const { return now_.back; }
  const std::string& typed() const { return now_.typed; }

  /// Set while a text field has the focus, so that the window can bring up the keyboard.
  bool wantsKeyboard = false;

 private:
  friend class Engine;
  struct Keys {
    float wheel = 0;
    bool back = false;
    std::string typed;
  };

  void BeginFrame();

  std::deque<Touch> queue_;
  bool down_ = false;
  std::optional<Touch> touch_;
  Vec2 pointer_{0};
  Keys now_, next_;
};

}  // namespace tb

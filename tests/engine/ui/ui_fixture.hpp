// An engine with a screen written out in the test, and a finger to use it with.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/schema.hpp"
#include "engine/input.hpp"
#include "tests/support/engine_fixture.hpp"

namespace tb {

/// Notes the handlers that controls call.
class Listener : public Component {
 public:
  static void Describe(Schema<Listener>& schema) {
    for (const char* name : {"Click", "Other", "Press", "Release", "Change", "Select"}) {
      schema.Handler(name, [name](Listener& listener) { listener.calls.emplace_back(name); });
    }
  }

  std::vector<std::string> calls;
};

class UiFixture : public EngineFixture {
 protected:
  UiFixture() {
    data_.MirrorShippedData();
    Restart({.dataFolder = data_.path()});
    engine().components().Add<Listener>("Listener");
  }

  /// Puts the nodes on a screen canvas and runs a frame.
  void Show(const std::string& nodes) {
    const std::string path = "Screen" + std::to_string(++shown_);
    data_.Write(path + ".xml", "<Node name='screen'><Canvas/><Listener/>" + nodes + "</Node>");
    screen_ = Instantiate(path, scene());
    RunFrames(1);
  }

  const TempFolder& data() const { return data_; }
  Node& At(std::string_view path) { return screen_->At(path); }
  template <class T>
  T& At(std::string_view path) {
    return screen_->At<T>(path);
  }
  Vec2 CenterOf(std::string_view path) { return At(path).worldRect().center(); }
  /// The handlers that were called since the last time of asking.
  std::vector<std::string> Calls() { return std::exchange(screen_->Get<Listener>().calls, {}); }

  void Press(Vec2 point) {
    engine().input().Press(point);
    RunFrames(1);
  }
  /// In even steps, one a frame.
  void MoveBy(Vec2 way, int frames) {
    for (int i = 0; i < frames; ++i) {
      engine().input().Move(engine().input().pointer() + way / static_cast<float>(frames));
      RunFrames(1);
    }
  }
  void Release() {
    engine().input().Release(engine().input().pointer());
    RunFrames(1);
  }
  void Tap(Vec2 point) {
    Press(point);
    Release();
  }

 private:
  TempFolder data_;
  Handle<Node> screen_;
  int shown_ = 0;
};

}  // namespace tb

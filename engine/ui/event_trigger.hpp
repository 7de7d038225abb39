// A control that hands the raw events of a touch to whoever asks for them.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.hpp"

namespace tb {

enum class TriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Each event hook passes its touch to Fire with the matching type, so filling `triggers` is all
// the setup needed.
class EventTrigger : public Control {
 public:
  // An entry with an empty call is skipped when its event fires.
  struct Entry {
    TriggerType type;
    std::function<void(const Touch&)> call;
  };

  // Several entries may share a type. A call that edits this list does not alter the round being
  // fired, which runs over a copy.
  std::vector<Entry> triggers;

 private:
  void OnPress(const Touch& touch) override { Fire(TriggerType::PointerDown, touch); }
  void OnRelease(const Touch& touch) override { Fire(TriggerType::PointerUp, touch); }
  void OnTap(const Touch& touch) override { Fire(TriggerType::PointerClick, touch); }
  // Follows the current entries, so adding the first drag entry changes the answer.
  bool WantsDrag(Axis) const override;
  void OnDragBegin(const Touch& touch) override { Fire(TriggerType::BeginDrag, touch); }
  void OnDrag(const Touch& touch) override { Fire(TriggerType::Drag, touch); }
  void OnDragEnd(const Touch& touch) override { Fire(TriggerType::EndDrag, touch); }
  void Fire(TriggerType type, const Touch& touch) const;
};

}  // namespace tb

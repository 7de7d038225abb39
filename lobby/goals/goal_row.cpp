/*
 * Fills the widgets of a goal row. Subclasses pass their own status enum to the header's template,
 * which hands StatusDraw a plain position and whether that state is Got.
 */
#include "lobby/goals/goal_row.hpp"

#include <fmt/core.h>

#include "engine/assets/schema.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace tb {
namespace {

constexpr float kDoneAlpha = 0.45f;

}  // namespace

void GoalRow::Describe(Schema<GoalRow>& schema) {
  schema.Field("title", &GoalRow::title)
      .Field("badgeCount", &GoalRow::badgeCount)
      .Field("slider", &GoalRow::slider)
      .Field("sliderText", &GoalRow::sliderText)
      .Field("status", &GoalRow::status)
      .Field("content", &GoalRow::content_)
      .Handler("RewardGetClick", &GoalRow::RewardGetClick);
}

void GoalRow::StatusDraw(int position, bool done) {
  // ShowOnlyChild selects by name, so the state children need distinct names.
  status->ShowOnlyChild(status->child(position).name);
  content_->alpha = done ? kDoneAlpha : 1;
}

void GoalRow::GoalDraw(const std::string& name, int progress, int goal, int badges) {
  title->SetText(name);
  // A goal of 0 counts as full, which avoids a division by zero; 3 of 12 gives 0.25.
  slider->SetValue(goal > 0 ? static_cast<float>(progress) / static_cast<float>(goal) : 1);
  sliderText->SetText(fmt::format("{} / {}", progress, goal));
  badgeCount->SetText(std::to_string(badges));
}

}  // namespace tb

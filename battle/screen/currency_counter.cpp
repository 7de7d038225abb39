/*
 * Writes a currency count, bounces it with its icon, and floats a label with the change. Bind
 * looks up the two nodes, so it must run before the members that use them; FloatLabel works on the
 * label alone.
 */
#include "battle/screen/currency_counter.hpp"

#include <fmt/core.h>

#include "engine/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"

namespace tb {
namespace {

constexpr float kIconScale = 1.6f;
constexpr float kPopScale = 1.3f;

Tween Bounce(Node& node, float restScale) {
  // The old bounce is ended and the scale reset, or quick repeats would start from a swollen node.
  // The icon peaks at 1.6 * 1.3 = 2.08, and returns after 0.2 seconds in all.
  tween::Kill(node);
  node.SetLocalScale(restScale);
  return tween::Scale(node, restScale * kPopScale, 0.1f).Ease(Ease::OutSine).Loops(2, Loop::Yoyo);
}

}  // namespace

void CurrencyCounter::Bind(Node& counter) {
  icon_ = counter.At("Icon");
  count_ = counter.At("amount");
}

void CurrencyCounter::Show(int amount) { count_->Get<Text>().SetText(std::to_string(amount)); }

void CurrencyCounter::Pop() {
  Bounce(*icon_, kIconScale);
  Bounce(*count_, 1).RealTime();
}

void CurrencyCounter::FloatLabel(Node& label, Vec3 from, int change, bool important) {
  label.At<Text>("text").SetText(fmt::format("{:+}", change));
  label.SetPosition(from + kUp * (0.02f * Screen::height()));
  label.SetLocalScale(0);
  CanvasGroup& group = label.Get<CanvasGroup>();
  group.alpha = 0;

  const float growSeconds = important ? 0.6f : 0.5f;
  Tween& sequence = label.Get<FloatingText>().sequence;
  sequence.Kill();
  sequence = tween::Sequence(label)
                 .Append(tween::Scale(label, important ? 1 : 0.7f, growSeconds).Ease(Ease::OutBack))
                 .Join(tween::Fade(group, 1, growSeconds).Ease(Ease::OutSine))
                 .AppendInterval(important ? 0.2f : 0.1f)
                 .Append(tween::MoveY(label, from.y + 0.05f * Screen::height(), 0.3f).Ease(Ease::OutSine))
                 .Join(tween::Fade(group, 0, 0.3f))
                 .OnComplete([&label] { label.SetActive(false); })
                 .RealTime();
}

}  // namespace tb

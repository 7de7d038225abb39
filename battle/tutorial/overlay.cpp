// How the tutorial shows itself: the dim with its cut-out, the guide and his bubble, and the tap button.
#include "battle/panels/panel_parts.hpp"
#include "battle/screen/game_ui_core.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "common/sound_manager.hpp"
#include "common/widgets/typewriter_text.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"

namespace tb {
namespace {

// Each motion here starts a tween and then waits for the tween's own length, so a caller that
// awaits the task goes on once the motion is over, while one that starts it as a separate task can
// overlap it with the next. OverlayBind finds the nodes by path and must run before OverlayReset,
// which puts them at rest: dim active but clear, guides off to the side, bubbles without width,
// buttons and hands inactive. The three speech places share one set of methods, with Place as the
// index into the array of their parts.
constexpr std::array<std::string_view, 3> kSpeechNames{"speechTop", "speechMiddle", "speechBottom"};
constexpr float kGuideShownX = -380;
constexpr float kGuideHiddenX = -834;
constexpr float kGuideScale = 1.48f;
constexpr float kGuideStretch = 1.05f;

constexpr float kDimSeconds = 0.3f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kBubbleSeconds = 0.3f;
constexpr float kButtonSeconds = 0.3f;
constexpr float kSyllableSeconds = 0.1f;

}  // namespace

// The equipment, merchant and pause nodes are not looked up here, because they come in through the
// schema; OverlayReset needs the first two set as well.
void GameUICoreTutorial::OverlayBind() {
  Dimed = node().At<Image>("mask");
  cutOut_ = node().At<CutOut>("mask/cutOut");
  DimedUnmaskTargetNull = node().At("mask/fitTargetNull");
  for (const Place place : {kTop, kMiddle, kBottom}) {
    // Place doubles as the index, so the names must stay in the order of the enum: kTop is 0 and
    // finds speechTop.
    const Node& speech = node().At(kSpeechNames[place]);
    speeches_[place] = {speech.At("guide"), speech.At("bubble"), speech.At<Text>("bubble/text"), Tween()};
  }
  button = node().At("button");
  start = node().At("start");
  summon = node().At("summon");
  expand = node().At("expand");
  item = node().At("item");
  hand = node().At("hand");
  handClick = node().At("handClick");
}

void GameUICoreTutorial::OverlayReset() {
  // A fade still running would overwrite the colour set next.
  tween::Kill(*Dimed);
  Dimed->color = DimedColorNone;
  DimSet(true);
  CutOutOff();
  for (const Speech& speech : speeches_) {
    ScaleReset(*speech.guide, kGuideScale);
    speech.guide->SetLocalPosition({kGuideHiddenX, speech.guide->localPosition().y, 0});
    tween::Kill(*speech.bubble);
    // Only the width is closed, since BubbleScale animates x alone and relies on the height
    // staying 1.
    speech.bubble->SetLocalScale({0, 1, 1});
  }
  for (const auto& piece : {button, start, summon, expand, equipment, merchant, item, hand, handClick}) {
    tween::Kill(*piece);
    piece->SetActive(false);
  }
}

// ---- The dim

void GameUICoreTutorial::DimSet(bool on) { Dimed->node().SetActive(on); }

Task GameUICoreTutorial::DimedShow() {
  DimSet(true);
  co_await DimFade(DimedColor);
}

Task GameUICoreTutorial::DimedHide() { return DimFade(DimedColorNone); }

Task GameUICoreTutorial::DimFade(Color color) {
  tween::Kill(*Dimed);
  tween::ColorTo(*Dimed, color, kDimSeconds).RealTime();
  co_await Delay(kDimSeconds);
}

void GameUICoreTutorial::CutOutOn(Node& control) {
  cutOut_->FitTo(control);
  cutOut_->node().SetActive(true);
  // InitGame disables the summon and expand buttons, so showing the hole alone would leave the
  // control dead. CutOutOff does not undo this; the reactions disable those two buttons themselves
  // where needed.
  control.Get<Button>().SetInteractable(true);
  HandClickShow(control);
}

void GameUICoreTutorial::CutOutOff() {
  cutOut_->FitTo(*DimedUnmaskTargetNull);
  cutOut_->node().SetActive(false);
}

// ---- The guide

Task GameUICoreTutorial::SpeechGuideShow(Place place) { return GuideSlide(place, kGuideShownX); }

Task GameUICoreTutorial::SpeechGuideHide(Place place) { return GuideSlide(place, kGuideHiddenX); }

Task GameUICoreTutorial::GuideSlide(Place place, float x) {
  Speech& speech = speeches_[place];
  gameCore->SoundPlay(SoundEffect::CoreHeroMove);
  speech.slide.Kill();
  // The slide has its own handle so that a new one can replace it without stopping the stretching
  // that SpeechVoice runs on the same node.
  speech.slide = tween::LocalMoveX(*speech.guide, x, kSlideSeconds).RealTime();
  co_await Delay(kSlideSeconds);
}

Task GameUICoreTutorial::SpeechBubbleShow(Place place) {
  // Emptied first, or the previous line would show while the bubble grows.
  speeches_[place].text->SetText("");
  co_await BubbleScale(place, 1, Ease::OutBack);
}

Task GameUICoreTutorial::SpeechBubbleHide(Place place) { return BubbleScale(place, 0, Ease::InBack); }

Task GameUICoreTutorial::BubbleScale(Place place, float width, Ease ease) {
  Node& bubble = *speeches_[place].bubble;
  tween::Kill(bubble);
  tween::ScaleX(bubble, width, kBubbleSeconds).Ease(ease).RealTime();
  co_await Delay(kBubbleSeconds);
}

Task GameUICoreTutorial::SpeechBubbleText(Place place, std::string text, float time) {
  if (place == kTop) Log::Info("SpeechTopBubbleText {}", text);
  TypewriterText::DoText(*speeches_[place].text, text, time);
  // The voice runs beside the typing for the same time, so the wait below covers both.
  StartTask(SpeechVoice(time));
  co_await Delay(time);
}

Task GameUICoreTutorial::SpeechVoice(float time) {
  GuidesRest();
  // The hair's breadth keeps a length such as 0.7 from losing its last syllable to rounding.
  const int syllables = static_cast<int>(time / kSyllableSeconds + 1e-3f);
  for (int i = 0; i < syllables; ++i) {
    gameCore->SoundPlay(SoundEffect::Voice);
    for (const Speech& speech : speeches_) {
      // Up and back take half a syllable each, so one stretch fills the 0.1 s; the peak is 1.05 *
      // 1.48 = 1.554. All three guides move, including those out of view.
      tween::ScaleY(*speech.guide, kGuideStretch * kGuideScale, kSyllableSeconds / 2)
          .Ease(Ease::OutBack)
          .Loops(2, Loop::Yoyo)
          .RealTime();
    }
    co_await Delay(kSyllableSeconds);
  }
  GuidesRest();
}

void GameUICoreTutorial::GuidesRest() {
  for (const Speech& speech : speeches_) speech.guide->SetLocalScale(kGuideScale);
}

// ---- The tap button

void GameUICoreTutorial::ButtonShow() {
  ScaleReset(*button);
  button->SetActive(true);
  PopIn(*button, 1, kButtonSeconds).OnComplete([this] { HandClickShow(*button); });
}

void GameUICoreTutorial::ButtonHide() {
  // A quick tap comes before the button has grown; its hand must not appear afterwards.
  tween::Kill(*button);
  button->SetActive(false);
}

}  // namespace tb

// The two tutorial battles. Step by step the guide stops the battle, says a line, points at the one thing to
// do and waits for it. Everything here runs in real time.
//
//   heroes     Hello, Summon1, Summon2 | wave 2: Summon3, Summon4, Merge | wave 3: Expand, Summon5
//   equipment  HelloEquip | the elite's chest: ItemMerge, Equip2 | wave 2: HelloMerchant, Merchant, Finish
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "battle/tutorial/tutorial_step.hpp"
#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

class CutOut;
class GameUICore;
class GameWorld;
class Image;
class PlayerDataManager;
class Text;

class GameUICoreTutorial : public Component {
 public:
  static constexpr int kStarterItemId = 0;
  /// What the guide has the player buy.
  static constexpr int kMerchantItemId = 1;
  /// Where the lesson on moving sends its hero.
  static constexpr int kMoveTile = 2;
  static constexpr Color DimedColor{0, 0, 0, 0.85f};
  static constexpr Color DimedColorNone = kClear;

  // ---- The machine (game_ui_core_tutorial.cpp)

  static void Describe(Schema<GameUICoreTutorial>& schema);
  void Init(GameUICore& core);
  /// At the start of every battle, tutorial or not.
  void InitGame();
  void TutorialWaveStart();
  void ShowStep(TutorialStep next);
  /// The player has done what the step asks. It counts once, and only after the guide has asked.
  void ButtonClick();
  void SummonClick();
  void Hide() { node().SetActive(false); }
  void Update() override;

  void TutorialGameSpeedZero();
  void TutorialGameSpeedBack();

  // What the board reports.
  void TutorialAllyMerge() { Report({TutorialStep::Merge}); }
  void TutorialItemMerge() { Report({TutorialStep::ItemMerge}); }
  void TutorialEquipItem() { Report({TutorialStep::Equip1, TutorialStep::Equip2}); }
  void TutorialAllyMove() { Report({TutorialStep::Move}); }
  void TutorialAllyDetail() { Report({TutorialStep::AllyDetail}); }

  // What the battle asks. Outside a tutorial battle every answer is false.
  bool IsTutorial() const;
  /// The overlay is up, though it may be clear.
  bool IsGuiding() const { return IsTutorial() && node().activeSelf(); }
  bool IsTutorialStep(TutorialStep asked) const { return IsAtAny({asked}); }
  bool IsTutorialStepSummon() const;
  bool IsTutorialBlockAllyMove() const { return IsGuiding(); }
  bool IsTutorialBlockDetail() const;
  bool IsTutorialBlockWaveStart() const;
  bool IsTutorialMoveBlockEnemy() const { return tutorialMoveBlockEnemy && IsTutorial(); }
  bool IsTutorialGameSpeedZero() const { return tutorialGameSpeedZero && IsTutorial(); }
  bool IsChestSkipped(int waveIndex) const;

  // ---- Dim, guides and tap button (overlay.cpp)

  enum Place { kTop, kMiddle, kBottom };

  Task DimedShow();
  /// Leaves the dim clear, where it still takes every touch.
  Task DimedHide();
  Task SpeechGuideShow(Place place);
  Task SpeechGuideHide(Place place);
  Task SpeechBubbleShow(Place place);
  Task SpeechBubbleHide(Place place);
  Task SpeechBubbleText(Place place, std::string text, float time);
  Task SpeechVoice(float time);
  void ButtonShow();
  void ButtonHide();

  // ---- The hands (hands.cpp)

  void HandClickShow(Node& target);
  void HandClickHide();
  /// Starts over showing the drag that the step waits for, if there is one.
  void HandShow();
  void HandHide();

  // ---- No step uses these (overlay_extras.cpp)

  void HandShow(Node& target);
  void HideAllStep();
  void Wave1End() {}

  Task SpeechTopGuideShow() { return SpeechGuideShow(kTop); }
  Task SpeechTopGuideHide() { return SpeechGuideHide(kTop); }
  Task SpeechTopBubbleShow() { return SpeechBubbleShow(kTop); }
  Task SpeechTopBubbleHide() { return SpeechBubbleHide(kTop); }
  Task SpeechTopBubbleText(std::string text, float time) { return SpeechBubbleText(kTop, text, time); }
  Task SpeechMiddleGuideShow() { return SpeechGuideShow(kMiddle); }
  Task SpeechMiddleGuideHide() { return SpeechGuideHide(kMiddle); }
  Task SpeechMiddleBubbleShow() { return SpeechBubbleShow(kMiddle); }
  Task SpeechMiddleBubbleHide() { return SpeechBubbleHide(kMiddle); }
  Task SpeechMiddleBubbleText(std::string text, float time) { return SpeechBubbleText(kMiddle, text, time); }
  Task SpeechBottomGuideShow() { return SpeechGuideShow(kBottom); }
  Task SpeechBottomGuideHide() { return SpeechGuideHide(kBottom); }
  Task SpeechBottomBubbleShow() { return SpeechBubbleShow(kBottom); }
  Task SpeechBottomBubbleHide() { return SpeechBubbleHide(kBottom); }
  Task SpeechBottomBubbleText(std::string text, float time) { return SpeechBubbleText(kBottom, text, time); }

  TutorialStep step = TutorialStep::None;
  /// The scripted part is over, and the summon and expand buttons follow their own rules again.
  bool isTutorialHeroDone = false, isTutorialEquipDone = false;

  // Shortcuts for trying out a step, set in the template.
  TutorialStep testStep = TutorialStep::Hello;
  int testStartWave = 0;

 private:
  /// Hero ids. The first and the fourth are the pair that the player merges.
  static constexpr std::array summonCharacterIndexList{3, 1, 5, 3, 2};

  struct Speech {
    Handle<Node> guide, bubble;
    Handle<Text> text;
    Tween slide;
  };
  struct Drag {
    Node* from;
    Node* to;
  };

  bool IsAtAny(std::initializer_list<TutorialStep> steps) const;
  void Report(std::initializer_list<TutorialStep> steps);
  void HeroPlace(int id, int stars);
  void ItemPlace(int id);
  void ButtonsDisable();
  Task StepRun(TutorialStep shown);

  // The script (script.cpp) and the phrases that it is written in.
  Task Ask(TutorialStep shown);
  Task React(TutorialStep done);
  Task DimIn();
  Task DimOut();
  Task Enter(Place place);
  Task Say(Place place, TutorialStep line, float seconds);
  Task Announce(Place place, TutorialStep line, float seconds);
  Task Hush(Place place);
  Task Leave(Place place);
  Task Summon();
  void TestShortcutTake(TutorialStep done);

  void OverlayBind();
  void OverlayReset();
  /// On, the dim keeps every touch from the battle, whatever its colour.
  void DimSet(bool on);
  Task DimFade(Color color);
  void CutOutOn(Node& control);
  void CutOutOff();
  Task GuideSlide(Place place, float x);
  Task BubbleScale(Place place, float width, Ease ease);
  void GuidesRest();

  bool IsDragStep() const;
  std::optional<Drag> WantedDrag() const;
  Task HandShowRun();
  Task HandHoverRun(Handle<Node> target);

  Handle<GameUICore> gameCore;
  Handle<GameWorld> gameWorld;
  Handle<PlayerDataManager> playerDataManager;

  Handle<Image> Dimed;
  Handle<CutOut> cutOut_;
  Handle<Node> DimedUnmaskTargetNull;
  std::array<Speech, 3> speeches_;  ///< By Place.
  Handle<Node> button, start, summon, expand, equipment, merchant, item, pause, hand, handClick;
  TaskHandle handCoroutine;

  bool tutorialGameSpeedZero = false;
  bool tutorialMoveBlockEnemy = false;
  bool isMerchantPassed = false;
  int summonCharacterIndex = 0;
  bool isReplay_ = false;
  /// The guide has asked, and the player has not yet answered.
  bool isWaiting_ = false;
  /// A step has let the battle run at least once.
  bool hasReleasedTime_ = false;
};

}  // namespace tb

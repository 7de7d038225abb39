// What the battle screen can also do, though no screen or rule asks for it.
#include "battle/screen/game_ui_core.hpp"
#include "battle/units/ally.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "common/tables/game_character.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/screen.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_tween.hpp"
#include "player/player_data_manager.hpp"

namespace tb {
namespace {

constexpr float kBannerScale = 1.5f;
constexpr float kBossBannerOffscreen = 1136;
constexpr int kTutorialWave2Reward = 8;
// The rates add up to 1, and a rate's place in the list is the quality it belongs to.
// QualityRandomGet() relies on both.
constexpr std::array kQualityRates{0.5f, 0.3f, 0.15f, 0.041f, 0.008f, 0.001f};

}  // namespace

/// An interlude between waves: the heroes go back to where they started, and a banner pays the wave's rubies.
Task GameUICore::WaveClear() {
  if (status == Status::End) co_return;
  status = Status::WaveClear;
  for (Ally* hero : gameWorld->poolAlly.Active()) hero->MoveCooldownReset();
  // The loop sleeps between heroes, so it walks a copy: a change to startTiles_ during a wait
  // can't upset the iteration.
  const std::map<int, int> startTiles = startTiles_;
  for (const auto& [id, tile] : startTiles) {
    // Each hero is looked up only when its turn comes, so one that is gone or off the board by
    // then is skipped.
    Ally* hero = gameWorld->AllyGetByID(id);
    if (!hero || !hero->allyInfo->IsOnBattle()) continue;
    Ally* inTheWay = AllyGetByPosition(tile);
    // Whoever stands on the start tile gets the tile this hero is about to leave, so the two swap.
    // That move has to come first, while hero->tile() still names the old tile. If A is on 3 and
    // belongs on 5, where B stands, B goes to 3 and then A to 5.
    if (inTheWay && inTheWay != hero) inTheWay->Move(hero->tile(), true, false, {}, false);
    hero->Move(tile, true, false, {}, false);
    co_await YieldCache::WaitForSeconds(0.1f);
  }

  const auto& rewards = GameCommon::GAME_BATTLE_WAVE_REWARD;
  // The wave number is the index, and waves past the end of the table pay its last entry. With ten
  // entries, wave 10 and all later ones pay entry 9.
  int rubies = wave < std::ssize(rewards) ? rewards[wave] : rewards.back();
  if (playerDataManager->IsTutorialHero() && wave == 2) rubies = kTutorialWave2Reward;
  Node& banner = *widgets_.waveClear;
  banner.At<Text>("ruby").SetText(std::to_string(rubies));
  co_await tween::ScaleY(banner, kBannerScale, 0.3f).Ease(Ease::OutBack);
  co_await WaveRewardFly(rubies);
  co_await tween::ScaleY(banner, 0, 0.3f).Ease(Ease::InBack);
  if (!IsFinalWave()) WaveReadySelectRun();
}

// Nothing is paid up front: each gem brings in its one ruby when it lands, so the counter climbs
// as they arrive.
Task GameUICore::WaveRewardFly(int rubies) {
  constexpr float kFlightSeconds = 0.5f;
  for (int i = 0; i < rubies; ++i) {
    Node& gem = TextGet("rubyIcon");
    gem.SetPosition(widgets_.waveClear->At("Icon").position());
    tween::Move(gem, widgets_.ruby.iconPosition(), kFlightSeconds)
        .Ease(Ease::InBack)
        .OnComplete([this, &gem] {
          gem.SetActive(false);
          SoundPlay(SoundEffect::CoreRubyGet);
          RubyUpdate(1, true, false);
        });
    co_await YieldCache::WaitForSeconds(0.05f);
  }
  // The loop ends 0.05 s after the last launch, so this wait outlasts that gem's flight and the
  // banner can't close too early. With 8 rubies the last gem leaves at 0.35 s and lands at 0.85 s,
  // and the method returns at about 0.9 s.
  co_await YieldCache::WaitForSeconds(kFlightSeconds);
}

/// A banner that sweeps across the screen ahead of a boss.
Task GameUICore::bossWavePanelShow() {
  Node& panel = *widgets_.bossWavePanel;
  CanvasGroup& dim = panel.At<CanvasGroup>("Dimed");
  // Both parts jump to the starting x, keep their own y and move together. The tweens aren't
  // awaited here, so the caller has to allow 0.4 s for them.
  const auto slide = [&panel](float from, float to) {
    for (std::string_view name : {"image", "text"}) {
      Node& part = panel.At(name);
      part.SetLocalPosition({from, part.localPosition().y, 0});
      tween::LocalMoveX(part, to, 0.4f);
    }
  };
  panel.SetActive(true);
  dim.alpha = 0;
  tween::Fade(dim, 1, 0.4f);
  slide(-kBossBannerOffscreen, 0);
  // The slide in takes 0.4 s of this, which leaves the banner at rest for one second.
  co_await YieldCache::WaitForSeconds(1.4f);
  slide(0, kBossBannerOffscreen);
  // The fade lasts as long as the slide out, so waiting for it covers both before the panel is
  // switched off.
  co_await tween::Fade(dim, 0, 0.4f);
  BossWaveAnimationPlayed();
}

void GameUICore::BossWaveAnimationPlayed() {
  widgets_.bossWavePanel->SetActive(false);
  WaveReady();
}

void GameUICore::WaveEnemyCreateCoroutineStop() { spawning_.Stop(); }

/// Lines stack up and fade, the newest last.
void GameUICore::FloatingTextAdd(const std::string& text) {
  Node& stack = node().At("SafeArea/floatingTextLayout");
  Node& line = PoolTake(stack, "_game/propertyText");
  // A line from the pool may sit anywhere among its siblings, so it is moved to the end to become
  // the newest.
  line.SetSiblingIndex(stack.childCount() - 1);
  line.At<Text>("text").SetText(text);
  CanvasGroup& group = line.Get<CanvasGroup>();
  group.alpha = 1;
  Tween& sequence = line.Get<FloatingText>().sequence;
  // A reused line still carries the tween of its last use, which must not go on to fade or hide
  // the new text.
  sequence.Kill();
  sequence = tween::Fade(group, 0, 0.5f).Delay(1.5f).OnComplete([&line] { line.SetActive(false); });
}

// Takes the rates off the draw one by one until nothing is left. A draw of 0.9 falls to 0.4, then
// 0.1, then below zero at the third rate, which gives quality 2.
int GameUICore::QualityRandomGet() {
  float draw = Random::Rules().Value();
  for (int quality = 0; quality < std::ssize(kQualityRates); ++quality) {
    draw -= kQualityRates[quality];
    if (draw <= 0) return quality;
  }
  // Reached when all the rates together don't use up the draw, as rounding may cause close to 1.
  // It then counts as quality 0.
  Log::Info("QualityRandomGet() out of range");
  return 0;
}

// These are the ids of the character data, so two heroes of the same character put the same id in
// the list twice.
std::vector<int> GameUICore::AllyIDList() const {
  std::vector<int> ids;
  for (const Ally* hero : gameWorld->poolAlly.Active()) ids.push_back(hero->allyInfo->allyData->id);
  return ids;
}

Node& GameUICore::PropertyTextGet() { return TextGet("propertyText"); }

void GameUICore::AllyReset() {
  gameWorld->AllyStartAttack();
  AllyBuffNearUpdate(false);
}

bool GameUICore::IsOnCanvasArea(Vec2 position) { return Rect{Vec2(0), Screen::size()}.Contains(position); }

int GameUICore::GameSpeedGet() const { return gameSpeed; }

// Switches the button on without looking at price, slots or wave. The next ExpandButtonUpdate()
// decides afresh, unless a tutorial owns the buttons.
void GameUICore::ExpandButtonEnable() { expandButton->Get<Button>().SetInteractable(true); }

void GameUICore::SummonButtonEnable() { summonButton->Get<Button>().SetInteractable(true); }

}  // namespace tb

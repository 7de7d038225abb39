// The announcement of a new feature, and icons that fly to their counter.
#include "battle/world/pool.hpp"
#include "common/yield_cache.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/text.hpp"
#include "lobby/play/game_ui_play.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kFlightSeconds = 0.4f;
constexpr float kScatter = 150;
constexpr float kIconStartScale = 2.7f, kIconEndScale = 1.5f;

struct NewMenu {
  // A pointer to member, because the table is constant while the screen that holds the button
  // exists only at run time.
  Handle<Node> GameUIPlay::*button;
  std::string_view icon;
  std::string_view nameKey;
};

/// By NewMenuType.
constexpr NewMenu kNewMenus[] = {
    {&GameUIPlay::rouletteButton, "RouletteSpin", "roulette.title"},
    {&GameUIPlay::missionButton, "Icon", "mission.title"},
    {&GameUIPlay::startChallengeButton, "Icon_Sub", "popup.startChallenge.title"},
    {&GameUIPlay::passButton, "Image_GoldenPass", "pass.title"},
};

// Starts the growth and returns a wait of equal length, so that awaiting the result lasts as long
// as the tween. The caller must have set the scale to 0 for the node to appear from nothing.
const Wait& Pop(Node& node) {
  tween::Scale(node, 1, kPopSeconds).Ease(Ease::OutBack);
  return YieldCache::WaitForSeconds(kPopSeconds);
}

}  // namespace

Task GameUIPopup::NewMenuShowListRun(std::vector<NewMenuType> list) {
  // One after another, because the announcements share the same node and its children.
  for (const NewMenuType type : list) co_await NewMenuShowRun(type);
  // A single save after the whole list, not one for each feature.
  player().SaveServerWait({.saveType = SaveType::None});
}

Task GameUIPopup::NewMenuShowRun(NewMenuType type) {
  co_await YieldCache::WaitForEndOfFrame;
  // The table is indexed by the enum's value, so a new type needs its entry at the same position.
  const NewMenu& menu = kNewMenus[ToInt(type)];
  const Vec3 target = ((*gameManager->gameUIPlay).*menu.button)->At(menu.icon).position();
  Node& title = newMenu->At("title");
  Node& image = newMenu->At("menuImages").At(NameOf(type));
  Node& stars = newMenu->At("Fx_Star");
  Node& name = newMenu->At("menuName");

  newMenu->SetActive(true);
  image.parent()->ShowOnlyChild(image.name);
  // An earlier announcement leaves its image over the button at half scale. The position is reset
  // here and the scale a few lines below.
  image.SetAnchoredPosition(Vec2(0));
  stars.SetActive(false);
  name.Get<Text>().SetText(GameCommon::GetString(menu.nameKey));
  for (Node* node : {&title, &image, &name}) node->SetLocalScale(0);
  co_await YieldCache::WaitForSeconds(kPopSeconds);

  co_await Pop(title);
  co_await Pop(image);
  stars.SetActive(true);
  co_await Pop(name);
  co_await YieldCache::WaitForSeconds(1);

  // The image is left out, as it still has to fly to its button.
  for (Node* node : {&name, &title}) tween::Scale(*node, 0, kPopSeconds).Ease(Ease::InBack);
  stars.SetActive(false);
  co_await YieldCache::WaitForSeconds(kPopSeconds);

  tween::Move(image, target, 1);
  tween::Scale(image, 0.5f, 1).Ease(Ease::InBack);
  co_await YieldCache::WaitForSeconds(1);
  newMenu->SetActive(false);
}

Node& GameUIPopup::PoolGet(std::string_view name) {
  return PoolTake(*poolGoods, "_game/" + std::string(name));
}

void GameUIPopup::GoodsGetEffect(GoodsGetEffectParams params) {
  StartTask(GoodsGetEffectRun(std::move(params)));
}

Task GameUIPopup::GoodsGetEffectRun(GoodsGetEffectParams params) {
  co_await YieldCache::WaitForSeconds(0.01f);
  // The starts are spread over the flight time: with 4 icons they come at 0, 0.1, 0.2 and 0.3
  // seconds. A count of 0 launches nothing, yet the final action still runs.
  for (int i = 0; i < params.count; ++i) {
    Node& icon = PoolGet(params.name);
    icon.SetPosition(params.startPosition);
    icon.SetLocalScale(kIconStartScale);
    const Vec2 spot = Random::Looks().InsideUnitCircle();
    // Normalising sends each icon the full 150 units out, whatever the length of the random spot.
    // A spot at the very centre has no direction and would divide by zero, so that icon stays at
    // the start for its first leg.
    const Vec2 direction = glm::length(spot) > 0.00001f ? glm::normalize(spot) : Vec2(0);
    tween::Sequence(icon)
        .Delay(kFlightSeconds / static_cast<float>(params.count) * static_cast<float>(i))
        .Append(tween::Move(icon, params.startPosition + Vec3(direction * kScatter, 0), kFlightSeconds))
        .Append(tween::Move(icon, params.endPosition, kFlightSeconds))
        .Join(tween::Scale(icon, kIconEndScale, kFlightSeconds))
        .OnComplete([this, &icon, landed = params.actionMiddle] {
          PlaySound(SoundEffect::CoreRubyGet);
          icon.SetActive(false);
          if (landed) landed();
        });
  }
  // Each start delay is below 0.4 seconds and the two legs take 0.8, so the last landing falls
  // before 1.2. With 4 icons it comes at 1.1. The wait therefore puts the final action after the
  // whole burst.
  co_await YieldCache::WaitForSeconds(1.21f);
  if (params.action) params.action();
}

}  // namespace tb

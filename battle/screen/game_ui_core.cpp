/*
 * Connects the battle screen to its template, its panels and the world, and switches it on and
 * off. Describe publishes fields and click handlers by name; Init then stores the app's objects,
 * has WidgetsBind look up the nodes by path, and hands the screen to each panel. That order
 * matters, because the panels are themselves found by WidgetsBind, which in turn needs the world
 * and a field set by the template. The handles bound here are shared state for the rest of the
 * class, which runs the battle through them.
 */
#include "battle/screen/game_ui_core.hpp"

#include "battle/battle_app.hpp"
#include "battle/panels/game_ui_core_ability.hpp"
#include "battle/panels/game_ui_core_chest.hpp"
#include "battle/panels/game_ui_core_damage_meter.hpp"
#include "battle/panels/game_ui_core_hero_detail.hpp"
#include "battle/panels/game_ui_core_item_detail.hpp"
#include "battle/panels/game_ui_core_select.hpp"
#include "battle/tutorial/game_ui_core_tutorial.hpp"
#include "battle/world/game_world.hpp"
#include "common/sound_manager.hpp"
#include "engine/assets/localization.hpp"
#include "engine/assets/schema.hpp"
#include "engine/engine.hpp"
#include "engine/scene/path.hpp"
#include "player/player_data_manager.hpp"

namespace tb {

// The strings are the link between template and class: a name changed on one side must be changed
// on the other too.
void GameUICore::Describe(Schema<GameUICore>& schema) {
  using Core = GameUICore;
  schema.Field("damageMeter", &Core::damageMeter)
      .Field("pause", &Core::pause)
      .Field("autoMerge", &Core::autoMerge)
      .Field("gameoverTutorialRewardGot", &Core::gameoverTutorialRewardGot)
      .Field("sellFrame", &Core::sellFrame)
      .Field("sellFrameText", &Core::sellFrameText)
      .Field("sellFrameBlack", &Core::sellFrameBlack)
      .Field("sellFrameRed", &Core::sellFrameRed)
      .Field("EffectAllyStackByQualityPrefab", &Core::EffectAllyStackByQualityPrefab)
      .Field("EffectAllySummonByQualityPrefab", &Core::EffectAllySummonByQualityPrefab)
      .Field("EffectAllyBuff", &Core::EffectAllyBuff)
      .Field("MONSTER_PATH_INIT_DISTANCE", &Core::MONSTER_PATH_INIT_DISTANCE);

  // These methods are registered by name, so they may have no caller in the code and still be in
  // use.
  schema.Handler("BuyClick", &Core::BuyClick)
      .Handler("ExpandClick", &Core::ExpandClick)
      .Handler("AutoMergeClick", &Core::AutoMergeClick)
      .Handler("MerchantClick", &Core::MerchantClick)
      .Handler("StartNowClick", &Core::StartNowClick)
      .Handler("GameSpeedButtonClick", &Core::GameSpeedButtonClick)
      .Handler("PauseClick", &Core::PauseClick)
      .Handler("ResumeClick", &Core::ResumeClick)
      .Handler("SettingClick", &Core::SettingClick)
      .Handler("PauseExitClick", &Core::PauseExitClick)
      .Handler("PauseExitPopupClick", &Core::PauseExitPopupClick)
      .Handler("PauseExitPopupCloseClick", &Core::PauseExitPopupCloseClick)
      .Handler("GameOverSuccessClaimClick", &Core::GameOverSuccessClaimClick)
      .Handler("GameOverSuccessClaimAdsClick", &Core::GameOverSuccessClaimAdsClick)
      .Handler("GameOverFailCloseClick", &Core::GameOverFailCloseClick)
      .Handler("GameOverFailReviveAdsClick", &Core::GameOverFailReviveAdsClick)
      .Handler("GameOverFailReviveGemClick", &Core::GameOverFailReviveGemClick)
      .Handler("DebugEnemyKillAll", &Core::DebugEnemyKillAll)
      .Handler("DebugAddItemRandom", &Core::DebugAddItemRandom)
      .Handler("DebugRubyAddClick", &Core::DebugRubyAddClick)
      .Handler("DebugEmeraldAddClick", &Core::DebugEmeraldAddClick)
      .Handler("DebugGameoverFail", &Core::DebugGameoverFail);
}

// The world must be initialised first, since its monsterPath is copied here. The template's fields
// must be set as well: damageMeter and gameoverTutorialRewardGot are dereferenced without a check.
void GameUICore::Init(BattleApp& app) {
  gameManager = &app;
  playerDataManager = app.player();
  gameWorld = app.battleWorld();
  monsterPath = gameWorld->monsterPath;
  Hide();
  // Fills the panel handles that the calls below go through.
  WidgetsBind();

  merchant->Init(*this);
  heroDetail->Init(*this);
  itemDetail->Init(*this);
  tutorial->Init(*this);
  damageMeter->Init(*this);
  chest->Init(*this);
  ability->Init(*this);
  widgets_.bossWavePanel->SetActive(false);

  engine().localization().changed.Connect(*this, [this] {
    // The language can change before any stage has been selected, and stageInfo is null until
    // then.
    if (!gameManager->IsInitDone() || !stageInfo) return;
    WaveDisplayUpdate();
    PauseDisplayUpdate();
  });
  // The camera is fitted to the screen's shape, so a new size needs a new fit.
  engine().resized.Connect(*this, [this] { CameraRefit(); });
}

void GameUICore::WidgetsBind() {
  // Nearly all paths below start from this node, so moving or renaming a node in the template
  // means changing its path here.
  const Node& area = node().At("SafeArea");
  merchant = area.At<GameUICoreSelect>("selectItem");
  heroDetail = area.At<GameUICoreHeroDetail>("GameUICoreHeroDetail");
  itemDetail = area.At<GameUICoreItemDetail>("GameUICoreItemDetailSingle");
  tutorial = area.At<GameUICoreTutorial>("GameUICoreTutorial");
  chest = area.At<GameUICoreChest>("chest");
  ability = area.At<GameUICoreAbility>("ability");
  summonButton = area.At("bottom/frame/summon");
  expandButton = area.At("bottom/frame/expand");
  shopButton = area.At("bottom/frame/shop");

  // Designated initialisers must keep the order in which Widgets declares its members. The
  // assignment replaces the whole struct: range, ruby and emerald are not named and go back to
  // their defaults.
  widgets_ = {
      .countdown = area.At("top/time"),
      .waveText = area.At("top/wave"),
      .enemyBar = area.At("top/enemy"),
      .startNow = area.At("top/startNow"),
      .speedButton = area.At("top/gameSpeed"),
      .pauseButton = area.At("top/Button_Pause"),
      .health = area.At("bottom/frame/health"),
      .battleCount = area.At("bottom/frame/battleCount/amount"),
      .upgradeGroup = area.At("bottom/upgradeGroup"),
      .message = area.At("message"),
      .fail = area.At("fail"),
      .waveClear = area.At("waveClear"),
      .bossWavePanel = area.At("bossWavePanel"),
      .damageTextPool = area.At("pool/damageText"),
      .enemyHealthPool = area.At("pool/enemyHealth"),
      .labelPool = area.At("poolFront/ruby"),
      .light = gameWorld->node().At("lightDay"),
      .portal = gameWorld->node().At("PortalBasicBlue"),
  };
  result_.Bind(area.At("success"), *gameoverTutorialRewardGot);
  // The two counters must be bound after the assignment to widgets_, which would otherwise wipe
  // them.
  widgets_.ruby.Bind(area.At("bottom/frame/ruby"));
  widgets_.emerald.Bind(area.At("bottom/frame/emerald"));
}

// Screen and lobby change places: whoever shows the battle need not hide the lobby.
void GameUICore::Show() {
  node().SetActive(true);
  gameManager->LobbyHide();
}

void GameUICore::Hide() { node().SetActive(false); }

void GameUICore::SoundPlay(SoundEffect effect) const { gameManager->sound().EffectPlay(effect); }

void GameUICore::DetailHide() {
  heroDetail->Hide();
  itemDetail->Hide();
}

// The hero and item detail panels do not count as shown panels here.
bool GameUICore::IsPanelShown() const { return chest->IsShow() || merchant->IsShow() || ability->IsShow(); }

// Outside the tutorial the shop button stays clickable while locked, so that a click can name the
// stage that opens it.
void GameUICore::MerchantClick() {
  if (IsMerchantLocked()) {
    MessageShow(GameCommon::GetString("common.reachStageUnlock",
                                      {std::to_string(GameCommon::GAME_TUTORIAL_EQUIP_NEXT_STAGE)}));
  } else {
    // Unlike WaveBegin, a click does not call RefreshItem first, so reopening the merchant asks
    // for no new goods.
    merchant->Show(wave, false, false);
  }
}

}  // namespace tb

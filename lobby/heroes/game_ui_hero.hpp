// The hero screen: the deck above the cards of the other heroes, unlocked and locked.
#pragma once

#include <optional>
#include <vector>

#include "battle/units/ally_info.hpp"
#include "lobby/lobby_component.hpp"

namespace tb {

class GameUIHeroFrame;

class GameUIHero : public LobbyComponent {
 public:
  static void Describe(Schema<GameUIHero>& schema);

  void Init(LobbyApp& app);
  void Show();
  bool IsShow() const { return node().activeSelf(); }

  void SlotUpdate();
  void CardUpdate();
  static int SlotCount();
  void RebuildLayout();

  // Putting a hero into the deck: the slots pulse until one is tapped.
  void Use(const AllyInfo& allyInfo);
  void UseCancel();
  bool UseIsOn() const;
  /// A tap on a card meanwhile. Only a deck slot takes the hero.
  void UseOn(const GameUIHeroFrame& card);

  void OnDisable() override;

 private:
  void CardsMake(Node& list);
  static void CardsShow(Node& title, Node& list, const std::vector<GameCharacter*>& heroes);

  Handle<Node> slot;
  Handle<Node> unlockedTitle, unlocked, lockedTitle, locked;
  std::optional<AllyInfo> useAllyInfo;
};

}  // namespace tb

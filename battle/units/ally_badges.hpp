// The marks that float around a hero in battle: stars, held items, move cooldown, recommendation.
#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"

namespace tb {

class AllyInfo;
struct GameCharacter;

class AllyBadges {
 public:
  void Bind(Node& hero);
  void SetVisible(bool visible);
  void Redraw(const AllyInfo& allyInfo);

  /// `remaining` runs from 1 to 0.
  void CooldownShow(float remaining);
  void CooldownHide();
  /// The mark and the stars take turns, like the two faces of a spinning coin.
  void RecommendShow();
  void RecommendHide();
  void PropertyShow(const GameCharacter& hero);
  void PropertyHide();

  Node& level() const { return *badgeStack; }

 private:
  Handle<Node> badgeCanvas, badgeStack, badgeCooldown, badgeCooldownRadial, star, item;
  Handle<Node> propertyFrame, property, personality, recommend;
  Tween tweenSequence;
};

}  // namespace tb

// A chest on a board's badge strip. A tap claims it, or shows what it holds while badges are still missing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "lobby/lobby_component.hpp"

namespace tb {

class GoalBoard;
class Image;
class Text;

class GoalChest : public LobbyComponent {
 public:
  static void Describe(Schema<GoalChest>& schema);

  void Click();
  /// Shrinks an open preview away.
  void HidePopup();
  const std::vector<std::pair<Rewards, int>>& ChestRewardGet() const { return Strip().at(index).rewardList; }
  /// Marks every chest up to this one as claimed.
  void ChestRewardUpdate();
  void SaveServerDone();

  void Update() override;

 protected:
  void Draw(GoalBoard& board, int position, ChestStatus status);

  virtual const std::vector<BadgeChest>& Strip() const = 0;
  /// The record's count of the strip's claimed chests.
  virtual int& ClaimedCount() const = 0;
  virtual void RedDotUpdate() const = 0;
  virtual std::string ClaimEvent(int position) const = 0;

  Handle<Image> chestIcon;
  /// Of a claimed chest.
  static constexpr Color kClaimedGray{0.5f, 0.5f, 0.5f, 1};
  ChestStatus chestStatus = ChestStatus::CannotGet;

 private:
  void Claim();
  void PreviewShow();
  void PreviewsHideAtOnce();

  Handle<GoalBoard> board_;
  Handle<Text> badge;
  Handle<Node> chestFx, check, button;
  /// The previews of one reward and of two.
  Handle<Node> one, two;
  /// Its icon already is the card that it holds, so it needs no preview.
  bool isFixedCard = false;
  int index = 0;
  /// What the last claim granted.
  std::vector<RewardsParam> rewardsParamList;
  bool pressed_ = false;
};

}  // namespace tb

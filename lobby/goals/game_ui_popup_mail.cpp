/*
 * Lists the player's mails as rows and pays out the gift of the one that is claimed. Show puts all
 * rows out of use, then takes one back through MailGOGet for each mail it draws. A row remembers
 * its mail's type and its place in the player's list, and a claim works from these two alone.
 */
#include "lobby/goals/game_ui_popup_mail.hpp"

#include <fmt/core.h>

#include "common/widgets/game_ui_rewards.hpp"
#include "engine/assets/schema.hpp"
#include "engine/ui/text.hpp"
#include "lobby/popups/game_ui_popup.hpp"

namespace tb {
namespace {

constexpr std::string_view kRowTemplate = "_game/GameUIPopupMailItem";
constexpr int kRowsAtStart = 4;

// The gift depends on the mail's type alone. Both the row and the claim ask here, so what is shown
// is what is granted.
std::vector<RewardsParam> GiftOf(MailType type) {
  if (type == MailType::Lunch) return {{Rewards::KeyBronze, 1}, {Rewards::Gem, 20}};
  return {{Rewards::KeyBronze, 10}, {Rewards::KeySilver, 1}};
}

/// "03/02 12:00".
std::string ExpiryText(DateTime time) {
  // Flooring to days gives the date, and what remains after the date is the time of day. The year
  // is not written.
  const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
  const std::chrono::hh_mm_ss clock(time - DateOf(time));
  return fmt::format("{:02}/{:02} {:02}:{:02}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count());
}

}  // namespace

// ---- The popup

void GameUIPopupMail::Describe(Schema<GameUIPopupMail>& schema) {
  schema.Field("itemGroup", &GameUIPopupMail::itemGroup)
      .Field("noMailMessage", &GameUIPopupMail::noMailMessage)
      .Handler("CloseClick", &GameUIPopupMail::CloseClick);
}

void GameUIPopupMail::Init(GameUIPopup&) {
  GameCommon::RemoveAllChildren(*itemGroup);
  for (int i = 0; i < kRowsAtStart; ++i) Spawn(kRowTemplate, *itemGroup).SetActive(false);
  Hide();
}

void GameUIPopupMail::Show() {
  node().SetActive(true);
  // MailGOGet hands out inactive rows, so a row left active here would go on showing its old mail
  // and never be reused.
  for (Node& row : itemGroup->children()) row.SetActive(false);

  const std::vector<MailSafe>& mails = player().MailGet();
  bool empty = true;
  for (int position = 0; position < std::ssize(mails); ++position) {
    const MailSafe& mail = mails[position];
    // A claimed one-time mail stays in the list and is only passed over. The position still counts
    // it, so that the next row's index matches the list: with mail 0 claimed, the first visible
    // row gets index 1.
    if (mail.mailType == MailType::OneTime && mail.rewardGot) continue;
    MailGOGet().Get<GameUIPopupMailItem>().Show(mail, position);
    empty = false;
  }
  noMailMessage->SetActive(empty);
  popups().HandUpdate();
}

Node& GameUIPopupMail::MailGOGet() {
  for (Node& row : itemGroup->children()) {
    if (row.activeSelf()) continue;
    row.SetActive(true);
    return row;
  }
  // More mails than rows simply grow the group; the new row is reused from then on.
  return Spawn(kRowTemplate, *itemGroup);
}

// ---- A row

void GameUIPopupMailItem::Describe(Schema<GameUIPopupMailItem>& schema) {
  schema.Field("titleText", &GameUIPopupMailItem::titleText)
      .Field("expirationText", &GameUIPopupMailItem::expirationText)
      .Field("rewardGroup", &GameUIPopupMailItem::rewardGroup)
      .Handler("ClaimClick", &GameUIPopupMailItem::ClaimClick);
}

void GameUIPopupMailItem::Show(const MailSafe& mail, int position) {
  index = position;
  mailType = mail.mailType;
  titleText->SetText(
      GameCommon::GetString(mailType == MailType::Lunch ? "push.lunch.message" : "push.welcome"));
  expirationText->SetText(ExpiryText(mail.deleteTime));

  const std::vector<RewardsParam> gift = GiftOf(mailType);
  for (int i = 0; i < rewardGroup->childCount(); ++i) {
    Node& slot = rewardGroup->child(i);
    // Slots past the end of the gift are switched off, which clears what a longer gift left in a
    // reused row.
    slot.SetActive(i < std::ssize(gift));
    if (slot.activeSelf()) slot.Get<GameUIRewards>().Set(gift[i]);
  }
  node().SetLocalScale(1);
}

void GameUIPopupMailItem::ClaimClick() {
  // Taking the mail redraws the box, after which this row may show another.
  const std::vector<RewardsParam> gift = GiftOf(mailType);
  if (mailType == MailType::OneTime) {
    player().MailOneTimeRewardGive(index);
  } else {
    player().MailRewardGive(index);
  }
  popups().ShowGot(gift);
  for (const RewardsParam& reward : gift) Grant(reward);
  // The save is asked for last, once the mail is taken and the gift granted, so that it covers
  // both.
  player().SaveServerWait({.saveType = SaveType::MailReward});
}

}  // namespace tb

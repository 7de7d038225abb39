#!/usr/bin/env bash
# Drives the game to every screen, popup, panel and tutorial step, and writes a picture of each.
# Fails when a step cannot be reached or the game reports a problem.
#
#   tools/gallery.sh DIR [LANGUAGE 0-3] [WIDTHxHEIGHT]
set -euo pipefail
out=${1:?usage: tools/gallery.sh DIR [LANGUAGE 0-3] [WIDTHxHEIGHT]}
language=${2:-1}
size=${3:-540x960}
driver=${DRIVER:-$(dirname "$0")/../build/bin/tollbastion-drive}

# tour NAME RECORD [OPTION...] plays the commands on standard input, where ";" ends one too and "look NAME" is a picture.
tour() {
  local name=$1 record=$2 answers
  shift 2
  [[ -z $record ]] || set -- "$@" --record /dev/fd/3
  answers=$({ cat; echo problems; } | tr ';' '\n' |
    awk -v to="$out/$name" '$1 == "look" { printf "wait %s\nshot %s-%02d-%s.png\n", $3 ? $3 : 0.6, to, ++n, $2; next } NF' |
    "$driver" --language "$language" --size "$size" "$@" 3<<<"$record") || true
  if grep -m1 '"ok":false' <<<"$answers" || [[ $(tail -n1 <<<"$answers") != '{"ok":true,"value":[]}' ]]; then
    echo "$name: $(tail -n1 <<<"$answers")" >&2
    failed=1
  fi
}

# player STAGE [MEMBERS]: the record of a player who has had every lesson.
player() {
  local lessons heroes
  lessons=$(printf '"%s":true,' ShopSummon HeroLevelUp TutorialHero NewMenu{Roulette,Mission,StartChallenge,Pass})
  heroes=$(printf '"%s":{"Level":6,"Card":140},' Worker Kyle Browny Stacy Bubble John Billy Iceman Mia)
  echo "{\"stage\":$1,\"stageCurrent\":$1,\"tutorialDoneMenu\":{$lessons\"TutorialEquipment\":true},\"hero\":{${heroes%,}}${2:+,$2}}"
}

failed=0
tap_hand='until GameUICoreTutorial/handClick 60'
drag_hand='until GameUICoreTutorial/hand 60'

tour first-run '' <<EOF
until popupTerms; look terms; tap @TermsAcceptAllClick; look loading 0.2; boot
$tap_hand; look hello; tap GameUICoreTutorial/button
$tap_hand; look summon-1; tap frame/summon; $tap_hand; look summon-2; tap frame/summon
$tap_hand; look summon-3; tap frame/summon; $tap_hand; look summon-4; tap frame/summon
$drag_hand; look merge; drag tile:9 tile:6
$tap_hand; look expand; tap frame/expand; $tap_hand; look summon-5; tap frame/summon
play casual; look victory; tap @GameOverSuccessClaimClick
look to-the-shop; tap @ShopClick; look pick-a-chest; tap @ChestBronzeClick; look open-it; tap @ChestSummonClick
look cards 1.5; tap GameUIPopup/Dimed; look to-the-heroes; tap @HeroClick; look pick-a-hero; tap slot/slot0
look level-up; tap @LevelUpClick; look levelled 0.3; back; tap @GameUIBottom.PlayClick; look stage-1
tap battle; play casual; tap @GameOverSuccessClaimClick; look new-menu 1.2
EOF

tour equipment '{"stage":5,"stageCurrent":0}' <<EOF
boot; look lobby; tap battle; $tap_hand; look hello; tap GameUICoreTutorial/button
until supply/close 60; look chest; tap supply/close; until result/close; look chest-open; tap result/close
$drag_hand; look merge; drag tile:9 tile:10; $drag_hand; look equip; drag tile:10 tile:6
$tap_hand; look to-the-merchant; tap frame/shop; $tap_hand; look buy; tap row0/card0/Buy; $tap_hand; look well-done
EOF

tour battle "$(player 14 '"goods":{"Xp":80}')" <<EOF
boot; tap battle; look abilities 2.5; play casual 4; look boss-wave 7; play casual 7; look wave 5
tap tile:6; look hero; tap @SellPopupOpen; look sell-question; tap @SellPopupHideClick; tap @GameUICoreHeroDetail.HideClick
tap @MerchantClick; look merchant 1.2; tap @GameUICoreSelect.Hide
tap @GameUICoreDamageMeter.OpenClick; look damage-meter; tap @GameUICoreDamageMeter.CloseClick
press tile:6; move tile:4; look dragging 0.2; release; wait 0.5
play casual 20; look night 6; crowd; look crowd 1.5
tap @PauseClick; look pause; tap @PauseExitClick; look leave-question; tap @PauseExitPopupClick; look defeat-effect 1.2
play idle; look defeat; tap @GameOverSuccessClaimClick; look player-level-up
EOF

tour lobby "$(player 12 '"waveChest":["10-2","11-1"],"goods":{"Gold":25400,"Gem":1280,"Xp":900,"Energy":18,"KeySilver":1},
  "energyLastTime":"2026-03-02T08:53:00","missionBadge":{"Daily":20},"passBadge":{"Normal":70},"startChallengeBadge":130')" --tester <<EOF
boot; look play 1; tap GameUIPlayChest#2; look chest-preview; tap GameUIPopupRewardsDetail/Dimed
tap GameUIPlayChest#0; look rewards 1.2; tap GotDimed
tap stageLeft; tap battle; look replay-question; tap @closeClick; tap stageRight
tap @HeroClick; look heroes; tap unlocked/GameUIHeroFrame#0; look hero; tap @UseClick; look choose-a-slot; tap @UseCancelClick
wheel SafeArea/scroll -30; look locked-heroes
tap @ShopClick; look shop; tap @ChestSliverClick; look chest; tap @ChestSummonClick; look cards 2; tap GameUIPopup/Dimed
look chest-level; back; tap @GemFreeClick; tap GotDimed; tap @Gold02Buy; look gold-question; tap @closeClick
tap @GameUIBottom.PlayClick
tap @MissionClick; look daily-missions; tap @TabWeeklyClick; look weekly-missions; back
tap @PassClick; look pass 1; tap @GameUIPopupPass.CloseClick
tap @StartChallengeClick; look challenge; tap @GameUIPopupStartChallenge.CloseClick
EOF

tour menus "$(player 12)" --tester <<EOF
boot; tap @RouletteClick; look roulette; tap @RouletteReward.Close
tap @MoreMenuClick; look menu; tap @MailClick; look mail; tap @GameUIPopupMail.CloseClick; tap @SettingClick; look settings
tap @LanguageClick; look languages; tap @LanguageClose
tap @AccountDeleteClick; look delete-account; tap @GameUIPopupAccountDelete.closeClick; back; back; look quit-question
tap @closeClick; tap @SettingClick$(printf '; tap @DebugButtonClick%.0s' 1 2 3 4 5); look tester
EOF

for stage in {1..15}; do
  tour "land-$stage" "$(player $stage)" <<<"boot; tap battle; play casual 3; look wave 7"
done

exit $failed

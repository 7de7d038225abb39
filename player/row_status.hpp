// Where a mission or a start-challenge task stands. The lists show their rows in the order of these values.
#pragma once

namespace tb {

enum class GameUIPopupMissionItemStatus { CanGet, Progress, Got };
enum class GameUIPopupStartChallengeItemStatus { CanGet, Progress, Got };

}  // namespace tb

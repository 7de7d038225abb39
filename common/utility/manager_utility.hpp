// A box of small general-purpose operations. No screen or rule of the game needs them.
#pragma once

#include "common/utility/data_utility.hpp"
#include "common/utility/file_utility.hpp"
#include "common/utility/number_utility.hpp"
#include "common/utility/scene_utility.hpp"
#include "common/utility/time_utility.hpp"

namespace tb {

struct ManagerUtility : TimeUtility, NumberUtility, FileUtility, DataUtility, SceneUtility {};

}  // namespace tb

// A toolbox for developers, gathered under one name. The game runs without it.
#pragma once

#include "common/utility/data_utility.hpp"
#include "common/utility/file_utility.hpp"
#include "common/utility/number_utility.hpp"
#include "common/utility/scene_utility.hpp"
#include "common/utility/time_utility.hpp"

namespace tb {

struct ManagerUtility : TimeUtility, NumberUtility, FileUtility, DataUtility, SceneUtility {};

}  // namespace tb

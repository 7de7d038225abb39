#pragma once

#include <string_view>

namespace tb {

/// The project's version: three numbers with dots between.
std::string_view ApplicationVersion();

}  // namespace tb

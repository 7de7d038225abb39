/*
 * Returns the text of the macro TB_VERSION as a view.
 */
#include "engine/core/version.hpp"

namespace tb {

std::string_view ApplicationVersion() { return TB_VERSION; }

}  // namespace tb

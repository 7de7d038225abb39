/*
 * Gives each platform a fixed name; a value outside the enumeration yields an empty string.
 */
#include "services/device.hpp"

namespace tb {

std::string PlatformName(PlatformKind platform) {
  switch (platform) {
    case PlatformKind::Android:
      return "Android";
    case PlatformKind::IPhone:
      return "iPhone";
    case PlatformKind::Editor:
      return "Editor";
    case PlatformKind::MacEditor:
      return "MacEditor";
  }
  return {};
}

}  // namespace tb

// A random secret that stays the same from one run to the next.
#pragma once

#include <string>

namespace tb {

/// Makes the file on first use. A damaged one is set aside and logged, since it may be all that leads to an
/// account. Throws a std::runtime_error when the secret cannot be read or kept.
std::string SecretFileLoad(const std::string& file);

}  // namespace tb

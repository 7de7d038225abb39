// Making secrets, and recognising them without keeping them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tb::server {

inline constexpr std::size_t kSecretBytes = 32;

/// Bytes from the system's secure generator, as hexadecimal text.
std::string RandomHex(std::size_t bytes = kSecretBytes);

/// SHA-256 as hexadecimal text. The secrets here are long and random, so they need no salt and no slow hash.
std::string SecretHash(std::string_view secret);

/// Takes the same time wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

}  // namespace tb::server

/*
 * Makes random secrets and turns secrets into SHA-256 digests, both as lower-case hexadecimal
 * text. Matching compares the digests and not the texts, so it builds on the same hashing that
 * stored secrets go through.
 */
#include "server/secrets.hpp"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

namespace tb::server {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : bytes) {
    // The high half of the byte comes first: 0x3F becomes "3f".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

}  // namespace

// The text is twice as long as the count of bytes: the default 32 bytes give 64 characters.
std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) {
    throw std::runtime_error("the system gives no random numbers");
  }
  return Hex(random);
}

std::string SecretHash(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  return Hex(digest);
}

bool SecretsMatch(std::string_view a, std::string_view b) {
  const std::string hashA = SecretHash(a);
  const std::string hashB = SecretHash(b);
  // Digests have the same length whatever the secrets' lengths, so reading hashA.size() bytes
  // stays inside both.
  return CRYPTO_memcmp(hashA.data(), hashB.data(), hashA.size()) == 0;
}

}  // namespace tb::server

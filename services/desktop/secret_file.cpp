/*
 * Returns the secret kept in a file, or makes and stores a new one when the file is absent or its
 * content is damaged. A new secret is returned only once it has been written.
 */
#include "services/desktop/secret_file.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "server/secrets.hpp"

namespace tb {
namespace {

// Each byte takes two hex digits, so 16 bytes would need exactly 32 characters.
bool IsSecret(std::string_view text) {
  return text.size() == 2 * server::kSecretBytes &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); });
}

}  // namespace

std::string SecretFileLoad(const std::string& file) {
  if (std::filesystem::exists(file)) {
    const std::optional<std::string> text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file);
    if (IsSecret(Trim(*text))) return std::string(Trim(*text));
    // A failed rename throws, so the new secret cannot overwrite the damaged text.
    std::filesystem::rename(file, file + ".damaged");
    Log::Error("{0} is damaged; it is kept as {0}.damaged and a new one is made", file);
  }
  std::string secret = server::RandomHex();
  if (!WriteFileAtomically(file, secret + "\n")) throw std::runtime_error("cannot write " + file);
  return secret;
}

}  // namespace tb

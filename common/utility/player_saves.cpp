/*
 * Enciphers text for the engine's preferences and deciphers it again on reading. Store sends JSON
 * through EncryptText, RunCipher and ToBase64 into a preference string, and Fetch takes the
 * reverse path. The helpers log a failure and return nullopt, which the text methods turn into an
 * empty string that counts as no value. Both directions share the static key, so a stored value
 * can be read only while the key it was written under is set.
 */
#include "common/utility/player_saves.hpp"

#include <openssl/evp.h>

#include "engine/assets/preferences.hpp"
#include "engine/core/owned.hpp"
#include "engine/engine.hpp"
#include "services/build_settings.hpp"

namespace tb {
namespace {

constexpr std::int64_t kTicksAt1970 = 621'355'968'000'000'000;
constexpr std::int64_t kTicksAt10000 = 3'155'378'976'000'000'000;

Preferences& Prefs() { return Engine::Current().preferences(); }

bool IsKey(std::string_view text) { return text.size() == 16 || text.size() == 32; }

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> RunCipher(std::string_view key, std::string_view input, bool encrypt) {
  if (!IsKey(key)) {
    Log::Error(
        "Specified key is not a valid size for this algorithm. \nMake sure it is a 128bit or 256bit string");
    return std::nullopt;
  }
  constexpr unsigned char kZeroVector[EVP_MAX_IV_LENGTH] = {};
  const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  const EVP_CIPHER* cipher = key.size() == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
  // Padding adds 1 to 16 bytes when enciphering, so 20 bytes become 32, and so do 16. The extra
  // block makes room for that, and the cut at the end keeps only what was written.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0, tail = 0;
  if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), kZeroVector, encrypt) ||
      !EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail)) {
    Log::Error("The cipher failed: the text is damaged, or was written under another key");
    return std::nullopt;
  }
  return output.substr(0, body + tail);
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the null that the encoder appends: 16
  // bytes need 24 + 1.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  return text.substr(0, EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  // The decoder counts the padding as bytes.
  const int padding = text.ends_with('=') + text.ends_with("==");
  // A failed decode gives -1, which the subtraction keeps negative. For 24 characters ending in
  // "==" the decoder gives 18, and 18 - 2 leaves the 16 real bytes.
  const int length = EVP_DecodeBlock(Room(bytes), Bytes(text), static_cast<int>(text.size())) - padding;
  if (length >= 0) return bytes.substr(0, length);
  Log::Error("The stored text is not Base64");
  return std::nullopt;
}

}  // namespace

std::string PlayerSaves::key = BuildSettings::FromEnvironment().savesKey;

void PlayerSaves::Key(std::string_view value) {
  if (IsKey(value)) key = value;
}

std::string PlayerSaves::EncryptText(std::string_view plainText) {
  return ToBase64(RunCipher(key, plainText, true).value_or(""));
}

std::string PlayerSaves::DecryptText(std::string_view cipherText) {
  const std::optional<std::string> bytes = cipherText.empty() ? std::nullopt : FromBase64(cipherText);
  return bytes ? RunCipher(key, *bytes, false).value_or("") : "";
}

void PlayerSaves::Store(std::string_view prefKey, std::string_view json) {
  // A value that cannot be enciphered must not wipe out the one that is stored.
  if (const std::string text = EncryptText(json); !text.empty()) Prefs().SetString(prefKey, text);
}

std::string PlayerSaves::Fetch(std::string_view prefKey) { return DecryptText(Prefs().GetString(prefKey)); }

void PlayerSaves::EncryptDateTime(DateTime value, std::string_view prefKey) {
  EncryptLong(value.time_since_epoch().count() + kTicksAt1970, prefKey);
}

DateTime PlayerSaves::DecryptDateTime(std::string_view prefKey, DateTime fallback) {
  // An absent or unreadable value comes back as -1, which lies outside the accepted range and so
  // leads to the fallback.
  const std::int64_t ticks = DecryptLong(prefKey, -1);
  return ticks >= 0 && ticks < kTicksAt10000 ? DateTime(TimeSpan(ticks - kTicksAt1970)) : fallback;
}

bool PlayerSaves::HasPrefKey(std::string_view prefKey) { return Prefs().HasKey(prefKey); }

bool PlayerSaves::MigratePrefKey(std::string_view oldKey, std::string_view newKey, bool deleteOldKey) {
  if (!HasPrefKey(oldKey)) return false;
  // The enciphered text is copied as it stands, so this works without the right key. It replaces
  // whatever the new key held.
  Prefs().SetString(newKey, Prefs().GetString(oldKey));
  // Without the comparison, moving a key onto itself would delete the value just written.
  if (deleteOldKey && oldKey != newKey) DeletePrefKey(oldKey);
  return true;
}

void PlayerSaves::DeletePrefKey(std::string_view prefKey) { Prefs().DeleteKey(prefKey); }

void PlayerSaves::DeleteAllPrefKeys() { Prefs().DeleteAll(); }

}  // namespace tb

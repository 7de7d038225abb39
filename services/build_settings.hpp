// The addresses, titles and keys that differ from one publisher of the game to the next. No key is built in.
#pragma once

#include <string>

namespace tb {

struct GameServerSettings {
  /// Scheme, host and port, as in "http://127.0.0.1:7350". Empty for the server embedded in the game.
  std::string address;
  std::string key;
};

struct BuildSettings {
  GameServerSettings gameServer;
  std::string backendTitleTest = "tollbastion-test";
  std::string backendTitlePersonal = "tollbastion-personal";
  std::string backendTitleLive = "tollbastion";
  std::string attributionKey;
  std::string webHost = "https://tollbastion.example";
  std::string packageId = "example.tollbastion";
  /// For enciphered preferences: 16 or 32 characters.
  std::string savesKey;
  /// Network-time servers, with commas between, and their port.
  std::string timeServers = "0.pool.ntp.org,1.pool.ntp.org,2.pool.ntp.org";
  std::string timeServerPort = "123";

  /// The defaults, with whatever the TOLLBASTION_* variables of the environment set.
  static BuildSettings FromEnvironment();

  /// The maker's pages exist in Korean and in one version for everyone else.
  std::string TermsAddress(bool korean) const;
  std::string PrivacyAddress(bool korean) const;
  std::string StoreAddress() const;
};

}  // namespace tb

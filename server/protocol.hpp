// What travels between the game and the server, whether by HTTP or by a call inside one process.
// docs/server.md describes the bodies.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tb::server {

inline constexpr std::size_t kMaxBodyBytes = 1 << 20;
inline constexpr const char* kKeyHeader = "X-Server-Key";
inline constexpr const char* kSessionHeader = "X-Session";

/// The paths of one of the server's two faces. Both lead to the same accounts.
struct Api {
  std::string_view authenticate;
  std::string_view link;
  /// The name of the procedure follows.
  std::string_view call;
  std::string_view alreadyLinked;
};

inline constexpr Api kGameServerApi{"/authenticate", "/link", "/rpc/", "Google ID is already in use."};
inline constexpr Api kBackendApi{"/backend/login", "/backend/link", "/backend/function/",
                                 "That account is already linked to a different user"};

/// The kinds of identity that an account is reached by.
inline constexpr std::string_view kDeviceIdentity = "device";
inline constexpr std::string_view kGoogleIdentity = "google";
inline constexpr std::string_view kAppleIdentity = "apple";

enum class StatusCode {
  Ok = 200,
  Malformed = 400,
  NoSession = 401,
  WrongKey = 403,
  NotFound = 404,
  Conflict = 409,
  TooLarge = 413,
  Failure = 500,
};

struct Request {
  std::string path;
  std::string key;
  std::string session;
  std::string body;
};

/// The body of a refusal is an object with a "message".
struct Response {
  StatusCode status = StatusCode::Ok;
  std::string body;
};

}  // namespace tb::server

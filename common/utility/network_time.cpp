// Asks a time server, by the Simple Network Time Protocol.
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/utility/time_utility.hpp"
#include "engine/core/owned.hpp"
#include "engine/core/strings.hpp"
#include "services/build_settings.hpp"

namespace tb {
namespace {

using Packet = std::array<std::uint8_t, 48>;

/// No leap warning, version 3, a client.
constexpr std::uint8_t kRequestHeader = 0x1B;
// The last eight bytes of the packet: four of whole seconds, then four of a binary fraction.
constexpr std::size_t kTransmitTimeAt = 40;
// 70 years with 17 leap days are 25,567 days of 86,400 seconds, here in milliseconds.
constexpr std::int64_t kMillisFrom1900To1970 = 2'208'988'800'000;
constexpr timeval kTimeout{.tv_sec = 3};

std::vector<std::string> ConfiguredServers() {
  const std::string list = BuildSettings::FromEnvironment().timeServers;
  std::vector<std::string> servers;
  for (const std::string_view name : Split(list, ",")) servers.emplace_back(Trim(name));
  return servers;
}

// Gives 64 bits for a 32-bit field, so that the later product with 1000 cannot overflow. The bytes
// 0, 0, 1, 2 make 258.
std::uint64_t BigEndian32(const Packet& packet, std::size_t at) {
  std::uint64_t number = 0;
  for (std::size_t i = at; i < at + 4; ++i) number = number << 8 | packet[i];
  return number;
}

/// Sends the packet and puts the answer in its place.
bool Exchange(const addrinfo& address, Packet& packet) {
  const int udp = socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (udp < 0) return false;
  // The chain stops at the first failure, and the socket is closed either way. Connecting a
  // datagram socket sends nothing; it fixes the peer, so that only its datagrams are received. An
  // answer shorter than the packet counts as none.
  const bool answered = setsockopt(udp, SOL_SOCKET, SO_RCVTIMEO, &kTimeout, sizeof kTimeout) == 0 &&
                        connect(udp, address.ai_addr, address.ai_addrlen) == 0 &&
                        send(udp, packet.data(), packet.size(), 0) == std::ssize(packet) &&
                        recv(udp, packet.data(), packet.size(), 0) == std::ssize(packet);
  close(udp);
  return answered;
}

}  // namespace

std::vector<std::string> TimeUtility::ntpServers = ConfiguredServers();
std::string TimeUtility::ntpPort = BuildSettings::FromEnvironment().timeServerPort;

std::int64_t TimeUtility::CurrentTimeServerMillis(const std::string& server) {
  // The address family stays unspecified, so the server may resolve to IPv4 or IPv6. Only the
  // first address found is tried.
  const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(server.c_str(), ntpPort.c_str(), &wanted, &found) != 0) return 0;
  const Owned<addrinfo, freeaddrinfo> addresses(found);

  Packet packet{kRequestHeader};
  if (!Exchange(*addresses, packet)) return 0;
  const std::uint64_t seconds = BigEndian32(packet, kTransmitTimeAt),
                      fraction = BigEndian32(packet, kTransmitTimeAt + 4);
  // The fraction counts in parts of 2^32 of a second: 0x80000000 times 1000, shifted down by 32
  // bits, is 500 ms.
  return static_cast<std::int64_t>(seconds * 1000 + (fraction * 1000 >> 32)) - kMillisFrom1900To1970;
}

std::int64_t TimeUtility::CurrentTimeServerMillis() {
  // Zero stands for failure, so the first other time wins. Silent servers are waited for in turn,
  // up to three seconds each for the answer.
  for (const std::string& server : ntpServers) {
    if (const std::int64_t time = CurrentTimeServerMillis(server)) return time;
  }
  return 0;
}

}  // namespace tb

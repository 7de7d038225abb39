// Downloads and network time, against servers on the loopback address.
#include <arpa/inet.h>
#include <httplib.h>

#include <thread>

#include "common/utility/manager_utility.hpp"
#include "common/utility/zipped_data.hpp"
#include "engine/assets/localization.hpp"
#include "engine/core/log.hpp"
#include "tests/common/utility/utility_fixture.hpp"

namespace tb {
namespace {

// Nothing is expected to listen on port 1, so a load that succeeds with this address cannot have
// fetched its bundle from the web.
constexpr char kDeadAddress[] = "http://127.0.0.1:1/bundle.zip";

// Serves the scratch folder over HTTP from a second thread while the test's own thread runs the
// engine's frames. Whatever a test writes to the scratch folder can be downloaded at once by its
// file name.
class DownloadTest : public UtilityFixture {
 protected:
  DownloadTest() {
    scratch.Write("Localization/tollbastion.json",
                  R"([{"key": "news", "en": "Hello {0}", "ko": "안녕 {0}"}])");
    scratch.Write("numbers.json", "[1, 2]");
    scratch.Write("broken.zip", "PK, but nothing more");
    // md5sum prints the file's name behind the hash, and cut keeps only the 32 hex digits that the
    // loader compares.
    Shell("zip -qr bundle.zip Localization numbers.json && md5sum bundle.zip | cut -c1-32 > bundle.md5");
    server_.set_mount_point("/", scratch.path());
    // The server closes each connection after one request, so no worker waits on an idle client
    // when the destructor stops it.
    server_.set_keep_alive_max_count(1);
    // The system picks a free port. It is bound before the thread starts, so port_ is already set
    // when a test builds its first address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~DownloadTest() override {
    // Stopping makes the listening call return. Without it the join would wait forever, and a
    // thread destroyed before it is joined ends the program.
    server_.stop();
    thread_.join();
  }

  std::string Url(std::string_view file) const { return fmt::format("http://127.0.0.1:{}/{}", port_, file); }

  // Keeps the frames running until the answer is in. With at least a millisecond per frame it
  // gives up after 30 seconds or more. The failed assertion leaves only this function, so callers
  // go on and must allow for an absent result.
  void RunUntil(const std::function<bool()>& done) {
    for (int frame = 0; !done(); ++frame) {
      ASSERT_LT(frame, 30'000) << "no answer";
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The cache name is the same for all calls, so a second Load in one test meets the bundle that
  // the first one left.
  ZipLoadedResult Load(std::string_view hashFile, const std::string& bundleUrl) {
    std::optional<ZipLoadedResult> result;
    GameCommon::LoadZipFromWeb(Url(hashFile), bundleUrl, "bundle")
        ->Then([&](const auto& loaded) { result = loaded; })
        .Run();
    CallbackImpl<>::ExecuteAllWaitsAndTruncate();
    RunUntil([&] { return result.has_value(); });
    return result.value_or(ZipLoadedResult{});
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

auto Flags(const ZipLoadedResult& result) {
  return std::tuple(result.local, result.downloaded, result.unzipped);
}

TEST_F(DownloadTest, ABundleIsCachedReusedAndInjected) {
  EXPECT_EQ(Flags(Load("bundle.md5", Url("bundle.zip"))), std::tuple(false, true, true));
  // The hash still matches the stored bundle, so the dead address is never needed and only the
  // local flag is set.
  const ZipLoadedResult cached = Load("bundle.md5", kDeadAddress);
  ASSERT_EQ(Flags(cached), std::tuple(true, false, true));

  cached.InjectLocalizationData();
  EXPECT_EQ(GameCommon::GetString("news", {"you"}), "Hello you");
  engine().localization().SetLanguage(3);
  EXPECT_EQ(ManagerUtility::GetString("tollbastion", "news", {"너"}), "안녕 너");
  // For a table that is not there, the answer is made from the names of the table and the key.
  EXPECT_EQ(ManagerUtility::GetString("other", "news"), "other / news");

  // The stored file no longer fits the hash, so it must be fetched again and not unpacked as it
  // is.
  home.Write("files/Downloaded/bundle", "damaged");
  EXPECT_EQ(Flags(Load("bundle.md5", Url("bundle.zip"))), std::tuple(false, true, true));
}

TEST_F(DownloadTest, FailuresShowInTheFlags) {
  // The server answers, but has no such hash file. The bundle is downloaded all the same, and only
  // remote_hash tells the difference.
  const ZipLoadedResult withoutHash = Load("none.md5", Url("bundle.zip"));
  EXPECT_FALSE(withoutHash.remote_hash);
  EXPECT_EQ(Flags(withoutHash), std::tuple(false, true, true));
  EXPECT_EQ(Flags(Load("none.md5", Url("none.zip"))), std::tuple(false, false, false));
  EXPECT_EQ(Flags(Load("none.md5", kDeadAddress)), std::tuple(false, false, false));
  // The download itself works here, and the unpacking is what fails, so the two flags differ.
  EXPECT_EQ(Flags(Load("none.md5", Url("broken.zip"))), std::tuple(false, true, false));

  const LogCapture log;
  // A hash address without any server is treated differently from a missing hash file: the
  // callback must not run at all, and the log line is the only sign of the failure.
  GameCommon::LoadZipFromWeb(kDeadAddress, Url("bundle.zip"), "bundle")->Then([](const auto&) {
    ADD_FAILURE();
  });
  CallbackImpl<>::ExecuteAllWaitsAndTruncate();
  RunUntil([&] { return log.Contains("<color=red>"); });
  // The cache name becomes part of a path, so one that climbs out of the folder is refused.
  EXPECT_THROW(GameCommon::LoadZipFromWeb(Url("bundle.md5"), Url("bundle.zip"), "../x")->Run(),
               std::invalid_argument);
}

TEST_F(DownloadTest, APlainDownloadFillsTheSharedData) {
  // The good bundle comes last because the shared data is read after the loop.
  const std::pair<std::string, std::pair<bool, bool>> cases[] = {
      {"none.zip", {false, false}}, {"broken.zip", {true, false}}, {"bundle.zip", {true, true}}};
  for (const auto& [file, expected] : cases) {
    std::optional<std::pair<bool, bool>> flags;
    ManagerUtility::LoadZippedDataFromWeb(Url(file), [&](bool downloaded, bool unzipped) {
      flags = {downloaded, unzipped};
    });
    RunUntil([&] { return flags.has_value(); });
    EXPECT_EQ(flags, expected) << file;
  }
  EXPECT_EQ(ManagerUtility::ReadDataFromLoadedZip<std::vector<int>>("numbers.json"), (std::vector{1, 2}));
}

TEST(NetworkTimeTest, TakesTheFirstWholeAnswer) {
  const int udp = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  // The address asks for port 0, so the system chooses one, and getsockname writes the choice
  // back. The port must be copied to ntpPort before the responder starts, since recvfrom
  // overwrites the same address with the sender's.
  ASSERT_TRUE(bind(udp, generic, length) == 0 && getsockname(udp, generic, &length) == 0);
  ManagerUtility::ntpPort = std::to_string(ntohs(address.sin_port));
  // Nothing listens at the first; the responder cuts its answer to the second short.
  ManagerUtility::ntpServers = {"127.0.0.2", "127.0.0.1", "127.0.0.1"};

  std::thread responder([&] {
    // The first reply is one byte short of an NTP packet's 48 and must be passed over, the second
    // is whole.
    for (const std::size_t size : {47, 48}) {
      std::uint32_t words[12] = {};
      EXPECT_EQ(recvfrom(udp, words, sizeof words, 0, generic, &length), 48);
      // The first byte, 0x1B, is an NTP request in client mode, version 3.
      EXPECT_EQ(ntohl(words[0]), 0x1B000000u);
      // NTP counts seconds from 1900, and 2,208,988,800 of them lie before 1970. The size is added
      // to tell the replies apart: 48 seconds for the whole one, and the fraction 0x80000000 adds
      // half a second, which makes 48,500 ms. The short reply would have given 47,500.
      words[10] = htonl(2'208'988'800u + size);
      words[11] = htonl(0x80000000u);
      sendto(udp, words, size, 0, generic, length);
    }
  });
  EXPECT_EQ(ManagerUtility::CurrentTimeServerMillis(), 48'500);
  responder.join();
  close(udp);
  // With the socket closed none of the servers answers, and the result is 0 and not an exception.
  EXPECT_EQ(ManagerUtility::CurrentTimeServerMillis(), 0);
}

}  // namespace
}  // namespace tb

/*
 * Stores encrypted values in the engine's preferences and reads them back, with the openssl
 * program as an independent judge of the format. A key is set before anything is written, and a
 * value can be read only under the key that wrote it. A value that cannot be read gives the
 * caller's default.
 */
#include "common/utility/player_saves.hpp"

#include "engine/assets/preferences.hpp"
#include "tests/common/utility/utility_fixture.hpp"

namespace tb {
namespace {

using PlayerSavesTest = UtilityFixture;

TEST_F(PlayerSavesTest, AgreesWithTheOpensslProgramBothWays) {
  // Sixteen and thirty-two characters select AES-128 and AES-256, as key.size() * 8 shows in the
  // command.
  for (const std::string key : {"sixteen letters!", "a key of exactly thirty-two char"}) {
    std::string hex;
    for (const char letter : key) hex += fmt::format("{:02x}", letter);
    const std::string openssl =
        fmt::format("openssl enc -aes-{}-cbc -K {} -iv {:032} -a -A", key.size() * 8, hex, 0);
    PlayerSaves::Key(key);

    PlayerSaves::EncryptInt(5, "ours");
    scratch.Write("stored", engine().preferences().GetString("ours"));
    EXPECT_EQ(Shell(openssl + " -d -in stored"), R"({"x":5})");

    scratch.Write("plain", R"({"s":"관문 요새"})");
    // Written straight into the preferences, so only the reading side of PlayerSaves is at work.
    engine().preferences().SetString("theirs", Shell(openssl + " -in plain"));
    EXPECT_EQ(PlayerSaves::DecryptString("theirs", ""), "관문 요새");
  }
}

TEST_F(PlayerSavesTest, ValuesComeBackAndUnreadableOnesGiveTheDefault) {
  PlayerSaves::Key("sixteen letters!");
  // This is no AES key length, yet the values written afterwards must still come back.
  PlayerSaves::Key("twenty letters, sadly");
  const DateTime time = *ParseDateTime("2026-03-02T09:00:00.1234567");
  PlayerSaves::EncryptDateTime(time, "time");
  PlayerSaves::EncryptChar(u'要', "letter");
  PlayerSaves::EncryptFloat(0.1f, "old");
  EXPECT_TRUE(PlayerSaves::MigratePrefKey("old", "share", true));
  // The first move emptied "old", so there is nothing left to move.
  EXPECT_FALSE(PlayerSaves::MigratePrefKey("old", "other", true));

  EXPECT_EQ(PlayerSaves::DecryptDateTime("time", {}), time);
  // A time is stored as a count of 100-nanosecond ticks, so all seven decimals survive.
  EXPECT_EQ(PlayerSaves::DecryptLong("time", 0), 639'080'388'001'234'567);
  EXPECT_EQ(PlayerSaves::DecryptChar("letter", u'?'), u'要');
  EXPECT_EQ(PlayerSaves::DecryptFloat("share", 0), 0.1f);
  EXPECT_TRUE(PlayerSaves::DecryptBool("absent", true));
  EXPECT_THAT(Problems::Take(), testing::IsEmpty());

  engine().preferences().SetString("junk", "not Base64!");
  EXPECT_EQ(PlayerSaves::DecryptInt("junk", 7), 7);
  PlayerSaves::Key("some other key..");
  EXPECT_EQ(PlayerSaves::DecryptFloat("share", 2), 2);
  // The bad Base64 and the wrong key are reported once each. The absent key further up reported
  // nothing.
  EXPECT_THAT(Problems::Take(), testing::SizeIs(2));
}

}  // namespace
}  // namespace tb

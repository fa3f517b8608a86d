/*
 * Checks that preferences change in memory first and reach their file at the end of a frame or at
 * quit. Tests plant, read or block that file directly, and use Restart to shut the engine down and
 * load from disk again.
 */
#include "engine/storage/preferences.h"

#include <filesystem>

#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using testing::HasSubstr;

class SavedPreferences : public EngineTest {
 protected:
  const std::string file_ = Files::InDataDir(Preferences::kFileName);
};

TEST_F(SavedPreferences, AreStoredTogetherByTheEndOfTheFrameAndSurviveARestart) {
  Preferences::SetInt("coins", -3);
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("name", "Gấu \"trúc\"");
  Preferences::SetInt("gone", 1);
  Preferences::Delete("gone");
  EXPECT_FALSE(Files::Exists(file_));
  Step();
  EXPECT_THAT(Files::Read(file_).value(), testing::AllOf(HasSubstr("coins"), HasSubstr("name")));

  Restart();
  EXPECT_EQ(Preferences::GetInt("coins"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetString("name"), "Gấu \"trúc\"");
  // The key holds a text, so asking for an int yields the default.
  EXPECT_EQ(Preferences::GetInt("name", 7), 7);
  EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(SavedPreferences, AnUnreadableFileIsKeptAside) {
  // The explicit length 3 keeps the zero byte from ending the text early; the 100,000 brackets
  // probe how deep the parser can nest.
  for (const std::string& content : {std::string(), std::string("{\"coins\": 5"), std::string("[1]"),
                                     std::string("\xff\0\x01", 3), std::string(100'000, '[')}) {
    // The engine writes at quit, so it must be gone before the content is planted.
    engine_.reset();
    Files::WriteAtomically(file_, content);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins", 1), 1);
    Preferences::SetInt("coins", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
    EXPECT_EQ(Files::Read(file_ + ".bad"), content);
  }
}

TEST_F(SavedPreferences, FailedWritesWarnOnceKeepTheOldFileAndAreTriedAgainAtQuit) {
  Preferences::SetInt("coins", 1);
  Step();
  const auto stored = Files::Read(file_);
  const std::string obstacle = file_ + ".tmp";  // Unlike permissions, this also stops root.
  // A directory that is not empty can neither be written as a file nor removed by a plain delete,
  // so the temporary file cannot be made.
  std::filesystem::create_directories(obstacle + "/full");
  for (const int coins : {2, 3}) {
    Preferences::SetInt("coins", coins);
    Step();
    EXPECT_EQ(Preferences::GetInt("coins"), coins);
  }
  EXPECT_EQ(TimesLogged("not being saved"), 1);
  EXPECT_EQ(Files::Read(file_), stored);

  std::filesystem::remove_all(obstacle);
  // Nothing was set since the last failure, so quitting alone must write the 3.
  Restart();
  EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

TEST_F(SavedPreferences, WithoutADataFolderTheGamePlaysOn) {
  Files::WriteAtomically(dataDir_ + "/file", "");
  // A folder cannot be made beneath a regular file.
  engine_.emplace(EngineOptions{.dataDir = dataDir_ + "/file/data"});
  Preferences::SetInt("coins", 2);
  Step();
  EXPECT_EQ(Preferences::GetInt("coins"), 2);
  EXPECT_EQ(TimesLogged("cannot make the data folder"), 1);
}

}  // namespace
}  // namespace molarkit

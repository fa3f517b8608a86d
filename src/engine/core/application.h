#pragma once

#include <string>
#include <string_view>

/// What the game knows of the program it runs in.
namespace molarkit::Application {

inline constexpr std::string_view kIdentifier = "com.molarkit.dentist";
std::string_view Version();

/// Where the player's files are kept.
const std::string& DataDir();
/// Where the baked assets are.
const std::string& AssetDir();
void SetFolders(std::string dataDir, std::string assetDir);

/// The most frames a second that the window draws.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Asks the program to end, in good order, after this frame.
void Quit();
/// Nothing is created on demand once this is true.
bool IsQuitting();

}  // namespace molarkit::Application

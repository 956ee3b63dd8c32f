#pragma once

#include <filesystem>

/// Where things live on a Linux desktop.
namespace twinpath::Folders {

/// The baked assets: beside the program in a build, below the data folder's `games/` once installed.
std::filesystem::path Assets();
/// The save, the event logs and the downloads.
std::filesystem::path UserData();
std::filesystem::path UserSettingsFile();

}  // namespace twinpath::Folders

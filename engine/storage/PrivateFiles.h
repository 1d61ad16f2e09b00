#pragma once
// The data folder and its files are the player's alone, like the protected sign-in: the folder mode
// 0700, its files 0600, whatever the process's umask, and files a killed process left half-written are
// removed when the data folder is opened again.
//
//   EnsurePrivateFolder(dataFolder, "Preference store");      // creates it or narrows it to 0700
//   EnsurePrivateFile(dataFolder / "preferences.sqlite", "Preference store");
//   RemoveTemporaries(dataFolder, ".tmp.");                    // "store.key.tmp.Ab12Cd" left by a kill
//
// Failures throw StorageError naming a_owner, the action and the path. Any thread.

#include <filesystem>
#include <string_view>

namespace engine {

void EnsurePrivateFolder(const std::filesystem::path& a_folder, std::string_view a_owner);
// An empty file when missing; an existing one keeps its content. Something other than a file at the path
// (a folder) is left alone, for whoever opens it to refuse.
void EnsurePrivateFile(const std::filesystem::path& a_file, std::string_view a_owner);
// Removes the regular files of a_folder whose names contain a_marker; a folder that is not there has
// none. Removal is best effort: what cannot be removed is logged as a warning.
void RemoveTemporaries(const std::filesystem::path& a_folder, std::string_view a_marker);

} // namespace engine

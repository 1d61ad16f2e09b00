/*
 * Creates folders and files that their owner alone may open, and clears leftovers from a folder.
 * Both Ensure functions create what is missing and then pass through Narrow, so something that
 * already existed is tightened too. Their failures end in Fail, which throws, while
 * RemoveTemporaries logs and carries on.
 */
#include "engine/storage/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/StorageError.h"

namespace engine {
namespace {

constexpr std::filesystem::perms s_folderMode = std::filesystem::perms::owner_all;
constexpr std::filesystem::perms s_fileMode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

[[noreturn]] void Fail(std::string_view a_owner, std::string_view a_action, const std::filesystem::path& a_path,
                       std::string_view a_reason) {
    throw StorageError(std::string(a_owner) + ": cannot " + std::string(a_action) + " '" + a_path.string() +
                       "': " + std::string(a_reason));
}

void Narrow(const std::filesystem::path& a_path, std::filesystem::perms a_mode, std::string_view a_owner) {
    std::error_code error;
    // Replacing sets the permission bits outright instead of adding or removing some: a folder at
    // 0755 becomes 0700.
    std::filesystem::permissions(a_path, a_mode, std::filesystem::perm_options::replace, error);
    if (error) Fail(a_owner, "make private", a_path, error.message());
}

} // namespace

void EnsurePrivateFolder(const std::filesystem::path& a_folder, std::string_view a_owner) {
    std::error_code error;
    std::filesystem::create_directories(a_folder, error);
    if (error) Fail(a_owner, "create the data folder", a_folder, error.message());
    // Only the last folder is narrowed; parents that create_directories had to make keep their
    // default mode.
    Narrow(a_folder, s_folderMode, a_owner);
}

void EnsurePrivateFile(const std::filesystem::path& a_file, std::string_view a_owner) {
    std::error_code error;
    if (std::filesystem::exists(a_file, error) && !std::filesystem::is_regular_file(a_file, error)) return;
    // Created with its final mode, so that there is no moment in which others may open it.
    const int file = ::open(a_file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) Fail(a_owner, "create", a_file, std::strerror(errno));
    ::close(file);
    // O_CREAT applies its mode only to a file it creates, so an existing file at 0644 becomes 0600
    // here.
    Narrow(a_file, s_fileMode, a_owner);
}

void RemoveTemporaries(const std::filesystem::path& a_folder, std::string_view a_marker) {
    std::error_code error;
    std::filesystem::directory_iterator entries(a_folder, error);
    if (error) return;
    for (const std::filesystem::directory_entry& entry : entries) {
        // The marker may stand anywhere in the name, so it must be one that no lasting file
        // contains: ".tmp." matches "a.tmp.1" but not "a.tmp".
        if (!entry.is_regular_file(error) || entry.path().filename().string().find(a_marker) == std::string::npos)
            continue;
        // remove also returns false, without an error, when the file is already gone; that case is
        // not worth a warning.
        if (!std::filesystem::remove(entry.path(), error) && error)
            Log::Warning("Data folder: cannot remove the leftover file '" + entry.path().string() +
                         "': " + error.message());
    }
}

} // namespace engine

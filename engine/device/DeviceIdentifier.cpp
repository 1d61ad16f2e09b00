#include "engine/device/DeviceIdentifier.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/storage/PrivateFiles.h"
#include "engine/storage/StorageError.h"

namespace engine {
namespace {

// A kept file larger than this is not ours; reading stops there.
constexpr std::streamsize READ_LIMIT = 256;

[[noreturn]] void Fail(const std::filesystem::path& a_file, std::string_view a_action, std::string_view a_reason) {
    throw StorageError("DeviceIdentifier: cannot " + std::string(a_action) + " " + a_file.string() + ": " +
                       std::string(a_reason));
}

// The kept identifier, or an empty text when the file holds something else.
std::string ReadKept(const std::filesystem::path& a_file) {
    std::ifstream in(a_file, std::ios::binary);
    if (!in) Fail(a_file, "read", "the file does not open");
    std::string text(READ_LIMIT, '\0');
    in.read(text.data(), READ_LIMIT);
    text.resize(static_cast<std::size_t>(in.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return DeviceIdentifier::IsWellFormed(text) ? text : std::string();
}

// The kept identifier, or an empty text when there is none or the file holds something else.
std::string KeptIfAny(const std::filesystem::path& a_file) {
    std::error_code error;
    return std::filesystem::exists(a_file, error) ? ReadKept(a_file) : std::string();
}

void WriteFile(const std::filesystem::path& a_file, std::string_view a_identifier) {
    EnsurePrivateFile(a_file, "DeviceIdentifier");
    std::ofstream out(a_file, std::ios::binary | std::ios::trunc);
    out << a_identifier << '\n';
    out.flush();
    if (!out) Fail(a_file, "write", "the file does not take the identifier");
}

// Links a fully written file into place; false when another process has put its own there first.
bool LinkIntoPlace(const std::filesystem::path& a_written, const std::filesystem::path& a_file) {
    std::error_code error;
    std::filesystem::create_hard_link(a_written, a_file, error);
    std::error_code ignored;
    std::filesystem::remove(a_written, ignored);
    // Gone: a starter that found an identifier kept removed it as a leftover.
    if (error == std::errc::file_exists || error == std::errc::no_such_file_or_directory) return false;
    if (error) Fail(a_file, "create", error.message());
    return true;
}

} // namespace

std::string DeviceIdentifier::LoadOrCreate(const std::filesystem::path& a_dataFolder) {
    EnsurePrivateFolder(a_dataFolder, "DeviceIdentifier");
    const std::filesystem::path file = a_dataFolder / FileName;
    std::error_code error;

    const bool kept = std::filesystem::exists(file, error);
    if (error) Fail(file, "look for", error.message());
    if (kept) {
        if (std::string identifier = ReadKept(file); !identifier.empty()) {
            // A kill between writing a new identifier and linking it into place leaves the written file
            // behind. Once an identifier is kept no starter needs its written file any more: one that
            // loses it on the way reads the kept identifier instead.
            RemoveTemporaries(a_dataFolder, std::string(FileName) + ".");
            return identifier;
        }
        Log::Warning("DeviceIdentifier: " + file.string() +
                     " does not hold a device identifier; a new identifier replaces it");
    }

    const std::string identifier = Generate();
    const std::filesystem::path written = a_dataFolder / (std::string(FileName) + "." + identifier);
    try {
        WriteFile(written, identifier);
    } catch (const StorageError&) {
        // A starter that found an identifier kept removes written files as leftovers, and may remove this
        // one while it is being written; the identifier kept is then the answer.
        if (std::string other = KeptIfAny(file); !other.empty()) return other;
        throw;
    }
    if (kept) {
        std::filesystem::rename(written, file, error);
        if (!error) return identifier;
        if (std::string other = ReadKept(file); error == std::errc::no_such_file_or_directory && !other.empty())
            return other;
        Fail(file, "replace", error.message());
    }
    if (LinkIntoPlace(written, file)) return identifier;
    if (std::string other = ReadKept(file); !other.empty()) return other;
    Fail(file, "read", "another process put a damaged identifier there");
}

bool DeviceIdentifier::IsWellFormed(std::string_view a_identifier) noexcept {
    return a_identifier.size() == Length && std::ranges::all_of(a_identifier, [](char a_digit) {
               return (a_digit >= '0' && a_digit <= '9') || (a_digit >= 'a' && a_digit <= 'f');
           });
}

std::string DeviceIdentifier::Generate() {
    std::array<unsigned char, Length / 2> bits{};
    if (RAND_bytes(bits.data(), static_cast<int>(bits.size())) != 1)
        throw std::runtime_error("DeviceIdentifier: the operating system's random source gave no bits");
    constexpr std::string_view digits = "0123456789abcdef";
    std::string identifier;
    identifier.reserve(Length);
    for (const unsigned char byte : bits) {
        identifier += digits[byte >> 4];
        identifier += digits[byte & 0x0f];
    }
    return identifier;
}

} // namespace engine

#pragma once
// The device's unique identifier: 32 lower-case hexadecimal digits of random bits, made once and kept
// in a file of the data folder, so every later run on the same folder reports the same one.
//
//   const std::string id = engine::DeviceIdentifier::LoadOrCreate(dataFolder);
//   engine::DeviceIdentifier::IsWellFormed(id);        // true
//
// The new identifier is written to a file of its own and then linked into place, so two processes
// starting together agree on one identifier and a crash never leaves half of one behind. A kept file
// that does not hold a well-formed identifier is replaced by a new one, with a warning. Failures of the
// file system throw engine::StorageError naming the file. Any thread, though the game asks once.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DeviceIdentifier {
public:
    static constexpr std::string_view FileName = "device-id";
    static constexpr std::size_t Length = 32;

    DeviceIdentifier() = delete;

    [[nodiscard]] static std::string LoadOrCreate(const std::filesystem::path& a_dataFolder);
    [[nodiscard]] static bool IsWellFormed(std::string_view a_identifier) noexcept;
    // A fresh identifier from the operating system's random source; throws std::runtime_error when
    // that source fails.
    [[nodiscard]] static std::string Generate();
};

} // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace backend {

// A file to upload: its file name, which is also the key its result comes back under, and its PNG bytes.
class UploadResource {
public:
    UploadResource() = default;
    UploadResource(std::string a_key, std::vector<std::uint8_t> a_binary)
        : m_key(std::move(a_key)), m_binary(std::move(a_binary)) {}

    // Fields
    [[nodiscard]] const std::string& Key() const { return m_key; }
    [[nodiscard]] const std::vector<std::uint8_t>& Binary() const { return m_binary; }

    bool operator==(const UploadResource&) const = default;

private:
    std::string m_key;
    std::vector<std::uint8_t> m_binary;
};

} // namespace backend

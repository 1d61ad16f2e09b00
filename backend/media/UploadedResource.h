#pragma once

#include <string>
#include <utility>

namespace backend {

// The result of one upload: the file name the backend reports and the upload id it gave the file.
class UploadedResource {
public:
    UploadedResource() = default;
    UploadedResource(std::string a_key, std::string a_uploadId)
        : m_key(std::move(a_key)), m_uploadId(std::move(a_uploadId)) {}

    // Fields
    [[nodiscard]] const std::string& Key() const { return m_key; }
    [[nodiscard]] const std::string& UploadId() const { return m_uploadId; }

    bool operator==(const UploadedResource&) const = default;

private:
    std::string m_key;
    std::string m_uploadId;
};

} // namespace backend

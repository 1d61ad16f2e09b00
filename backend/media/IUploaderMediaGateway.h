#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/media/UploadResource.h"
#include "backend/media/UploadedResource.h"

namespace backend {

// Uploads pictures to the backend as image files and reports the upload id of each.
//
//   uploader.Upload({UploadResource("messageTemporalFrontImage.png", frontPng)},
//                   [](const std::vector<UploadedResource>& a_uploaded) { Keep(a_uploaded.front().UploadId()); },
//                   [](const std::string& a_error) { engine::Log::Warning(a_error); });
//
// The success gets every upload of the batch, in the order they completed; callers find theirs by key.
// A failure gets the backend's errors text or the transfer's error text. Main thread.
class IUploaderMediaGateway {
public:
    using UploadSuccess = std::function<void(const std::vector<UploadedResource>&)>;
    using UploadFailure = std::function<void(const std::string&)>;

    virtual ~IUploaderMediaGateway() = default;
    IUploaderMediaGateway(const IUploaderMediaGateway&) = delete;
    IUploaderMediaGateway& operator=(const IUploaderMediaGateway&) = delete;

    // A batch of one.
    virtual void Upload(UploadResource a_resource, UploadSuccess a_success, UploadFailure a_failure) = 0;
    virtual void Upload(std::vector<UploadResource> a_resources, UploadSuccess a_success, UploadFailure a_failure) = 0;

protected:
    IUploaderMediaGateway() = default;
};

} // namespace backend

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/media/UploadResource.h"
#include "backend/media/UploadedResource.h"

namespace backend {

// Uploads pictures to the backend as files and reports the upload id of each.
//
//   m_uploader->Upload({UploadResource("messageTemporalFrontImage.png", front),
//                       UploadResource("messageTemporalBackImage.png", back)},
//       [this](const std::vector<UploadedResource>& a_uploaded) { m_busy = false; Keep(a_uploaded); },
//       [this](const std::string& a_error) { m_busy = false; Report(a_error); });
//
// One batch at a time per uploader. A batch ends exactly once: success with one result per file (the key
// of each is the file name it was uploaded under; find yours by key, the order is that of arrival), or
// failure with a text, which also covers a batch that does not finish within the uploader's time limit.
// Neither callback runs for a batch replaced by a later Upload on the same uploader, nor once the uploader
// is gone. Callbacks run later, from the frame loop, except the failure of a batch refused at once (no
// files, a file without a name, two files of one name). Main thread.
class IUploaderMediaGateway {
public:
    using UploadSuccess = std::function<void(const std::vector<UploadedResource>&)>;
    using UploadFailure = std::function<void(const std::string&)>;

    virtual ~IUploaderMediaGateway() = default;

    // The same as the list form with a list of one.
    virtual void Upload(const UploadResource& a_resource, UploadSuccess a_success, UploadFailure a_failure) = 0;
    virtual void Upload(std::vector<UploadResource> a_resources, UploadSuccess a_success, UploadFailure a_failure) = 0;
};

} // namespace backend

/*
 * Each constructor fixes the request kind its builder base carries, and the setter returns the
 * request itself so that calls chain.
 */
#include "platform/backendsdk/UploadRequests.h"

namespace platform::backendsdk {

UploadUrlRequest::UploadUrlRequest() : BackendRequestBuilder(RequestKind::UploadUrl) {}

UploadedFileUrlRequest::UploadedFileUrlRequest() : BackendRequestBuilder(RequestKind::UploadedFileUrl) {}

UploadedFileUrlRequest& UploadedFileUrlRequest::SetUploadId(std::string_view a_uploadId) {
    return SetString("uploadId", a_uploadId);
}

} // namespace platform::backendsdk

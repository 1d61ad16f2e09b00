#pragma once
// The two requests of file transfer: a URL to post one file to, and the URL of a file uploaded earlier.
//
//   sdk.Send(UploadUrlRequest().SetTimeLimitMs(10000), [](const BackendAnswer& a_answer) {
//       Post(a_answer.StringField("url"));   // completion comes later as an upload-complete message
//   }, onError);
//   sdk.Send(UploadedFileUrlRequest().SetUploadId(id), onUrl, onError);   // the answer's "url" fetches the file
//
// Main thread.

#include <string_view>

#include "platform/backendsdk/BackendRequest.h"

namespace platform::backendsdk {

class UploadUrlRequest : public BackendRequestBuilder<UploadUrlRequest> {
public:
    UploadUrlRequest();
};

class UploadedFileUrlRequest : public BackendRequestBuilder<UploadedFileUrlRequest> {
public:
    UploadedFileUrlRequest();

    UploadedFileUrlRequest& SetUploadId(std::string_view a_uploadId);
};

} // namespace platform::backendsdk

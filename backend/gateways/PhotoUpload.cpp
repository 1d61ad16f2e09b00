/*
 * Turns the uploader's list of finished uploads into upload ids ordered like the caller's photos,
 * and narrows repeated reports to one outcome. The success and failure callbacks share one flag
 * and each carry a hold on the owner. Both are wrapped before they reach the uploader, so that the
 * busy flag is released first and the owner's lifetime bounds them.
 */
#include "backend/gateways/PhotoUpload.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "backend/media/IUploaderMediaGateway.h"
#include "engine/core/Lifetime.h"

namespace backend {

void UploadPhotos(IUploaderMediaGateway& a_uploader, const engine::Lifetime& a_owner,
                  BackendContext::AwaitedAnswer a_ownerHold, BusyFlag::Call a_call,
                  std::vector<UploadResource> a_resources, PhotosUploaded a_onUploaded, TextFailure a_onFailure) {
    // Copied now because a_resources is moved into the uploader below, while the keys are needed
    // when the answer comes.
    std::vector<std::string> keys;
    keys.reserve(a_resources.size());
    for (const UploadResource& resource : a_resources)
        keys.push_back(resource.Key());

    // Held by pointer so that both callbacks, and any copies of them, see the same value.
    const auto reported = std::make_shared<bool>(false);
    IUploaderMediaGateway::UploadSuccess succeeded =
        [keys = std::move(keys), reported, hold = a_ownerHold, onUploaded = std::move(a_onUploaded),
         onFailure = a_onFailure](const std::vector<UploadedResource>& a_uploaded) {
            const std::shared_ptr<const void> owner = hold.Arrived(); // the owner lives for this call
            // Set before any caller code runs: with two refused URLs the first report finds false
            // and goes on, the second finds true and stops.
            if (std::exchange(*reported, true)) return;
            std::vector<std::string> uploadIds;
            uploadIds.reserve(keys.size());
            // Matching by key makes the list's order irrelevant: uploads listed as back, front
            // still give the ids as front, back. One missing key fails the whole call, and the ids
            // found before it are not handed over.
            for (const std::string& key : keys) {
                const auto upload =
                    std::find_if(a_uploaded.begin(), a_uploaded.end(),
                                 [&key](const UploadedResource& a_upload) { return a_upload.Key() == key; });
                if (upload == a_uploaded.end()) {
                    if (onFailure) onFailure(MissingUploadText(key));
                    return;
                }
                uploadIds.push_back(upload->UploadId());
            }
            if (onUploaded) onUploaded(uploadIds);
        };
    IUploaderMediaGateway::UploadFailure failed = [reported, hold = std::move(a_ownerHold),
                                                   onFailure = std::move(a_onFailure)](const std::string& a_error) {
        const std::shared_ptr<const void> owner = hold.Arrived(); // the owner lives for this call
        if (std::exchange(*reported, true)) return;
        if (onFailure) onFailure(a_error);
    };

    a_uploader.Upload(std::move(a_resources),
                      engine::BindToLifetime(a_owner, a_call.ReleasingFirst(std::move(succeeded))),
                      engine::BindToLifetime(a_owner, a_call.ReleasingFirst(std::move(failed))));
    a_call.Started();
}

std::string MissingUploadText(const std::string& a_key) {
    // The text has the shape of a JSON errors text: the key main gives {"error":"the upload list
    // has no upload of main"}.
    return R"({"error":"the upload list has no upload of )" + a_key + R"("})";
}

} // namespace backend

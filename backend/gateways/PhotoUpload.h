#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/gateways/BusyFlag.h"
#include "backend/gateways/GatewayCallbacks.h"
#include "backend/media/UploadResource.h"
#include "backend/pipeline/BackendContext.h"

namespace engine {
class Lifetime;
}

namespace backend {

class IUploaderMediaGateway;

// The upload ids of one call's photos, in the order of its resources.
using PhotosUploaded = std::function<void(const std::vector<std::string>& a_uploadIds)>;

// Hands the photos of one gateway call to the uploader and its outcome back to the call.
//
//   std::optional<BusyFlag::Call> call = m_updatingUserPhoto.Take();
//   if (!call) return;
//   UploadPhotos(*m_uploader, GetLifetime(), Context().AwaitAnswer(weak_from_this().lock()), std::move(*call),
//                {front, back},
//                [](const std::vector<std::string>& a_ids) { /* a_ids[0] is the front's */ }, a_failure);
//
// The call's busy flag is released before either callback runs, so a callback may start a new upload.
// The call reports once, with its first outcome: the uploader may report a batch more than once (a failure
// for each refused upload URL, a late success after a failure), and the caller hears only the first. An
// upload list without one of the call's keys is a failure whose text names the key. The owner's hold in
// the backend context (a_ownerHold) keeps the owner, and with it the uploader it owns, until that first
// outcome, so that a call whose screen let go of the gateway still ends and reports; nothing runs once the
// owner is gone (when its context ended first). Main thread.
void UploadPhotos(IUploaderMediaGateway& a_uploader, const engine::Lifetime& a_owner,
                  BackendContext::AwaitedAnswer a_ownerHold, BusyFlag::Call a_call,
                  std::vector<UploadResource> a_resources, PhotosUploaded a_onUploaded, TextFailure a_onFailure);

// The failure text of an upload list that lacks the upload of a_key.
[[nodiscard]] std::string MissingUploadText(const std::string& a_key);

} // namespace backend

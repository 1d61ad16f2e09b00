#pragma once
// A media uploader for tests: it keeps every batch it is given and reports only when the test says so.
//
//   auto owned = std::make_unique<ScriptedUploader>();
//   ScriptedUploader& uploader = *owned;
//   PlayerGateway gateway(context, std::move(owned));
//   …
//   uploader.Succeed(0, {UploadedResource("messageTemporalRenderedImage", "u-1"), …});

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "backend/media/IUploaderMediaGateway.h"

namespace backend {

class ScriptedUploader final : public IUploaderMediaGateway {
public:
    struct Batch {
        std::vector<UploadResource> m_resources;
        UploadSuccess m_success;
        UploadFailure m_failure;
    };

    void Upload(const UploadResource& a_resource, UploadSuccess a_success, UploadFailure a_failure) override {
        Upload(std::vector<UploadResource>{a_resource}, std::move(a_success), std::move(a_failure));
    }
    void Upload(std::vector<UploadResource> a_resources, UploadSuccess a_success, UploadFailure a_failure) override {
        m_batches.push_back(Batch{std::move(a_resources), std::move(a_success), std::move(a_failure)});
    }

    [[nodiscard]] const std::vector<Batch>& Batches() const { return m_batches; }
    // The keys of one batch's resources, in order.
    [[nodiscard]] std::vector<std::string> Keys(std::size_t a_batch) const {
        std::vector<std::string> keys;
        for (const UploadResource& resource : m_batches.at(a_batch).m_resources)
            keys.push_back(resource.Key());
        return keys;
    }

    // Reporting, as the real uploader does when the backend has stored the files or refused them. A copy of
    // the callback runs, as the real uploader runs a batch it has let go of: the callback may end the
    // gateway that owns this uploader.
    void Succeed(std::size_t a_batch, const std::vector<UploadedResource>& a_uploaded) const {
        const UploadSuccess success = m_batches.at(a_batch).m_success;
        success(a_uploaded);
    }
    void Fail(std::size_t a_batch, const std::string& a_error) const {
        const UploadFailure failure = m_batches.at(a_batch).m_failure;
        failure(a_error);
    }

private:
    std::vector<Batch> m_batches;
};

} // namespace backend

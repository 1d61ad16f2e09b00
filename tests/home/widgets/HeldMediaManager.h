#pragma once
// Test helper: a media manager that keeps its last photo request, so that the test answers it.
//
//   HeldMediaManager media;   …   media.m_success(resource);

#include <string>
#include <utility>
#include <vector>

#include "services/media/IMediaManager.h"

namespace home::test {

class HeldMediaManager final : public services::IMediaManager {
public:
    void GetResourceFromCacheOrDownload(const std::string& a_key, const std::string& /*a_uploadId*/,
                                        ResourceSuccess a_success, ResourceFailure a_failure, backend::SaveIntoCache,
                                        backend::ForceDownload) override {
        m_requested.push_back(a_key);
        m_success = std::move(a_success);
        m_failure = std::move(a_failure);
    }

    std::vector<std::string> m_requested{};
    ResourceSuccess m_success{};
    ResourceFailure m_failure{};
};

} // namespace home::test

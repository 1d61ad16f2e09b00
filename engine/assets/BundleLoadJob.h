#pragma once
// Reads one bundle file over frames for its BundleLoadRequest: a slice of the frame's read budget at a
// time, then decodes and opens the bundle.
//
//   system.Add(std::make_unique<BundleLoadJob>(path, request));   // what AssetBundle::LoadFromFileAsync does
//
// The first pass checks the file (a regular file of at most MAX_BUNDLE_BYTES; no bundle of its name
// loaded yet) and opens it; each pass reads what the budget allows; the pass that reads the last byte
// opens the bundle or fails the request. A file that shrinks while it is read fails it. Engine-internal
// to engine/assets; main thread only.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundleSystem.h"

namespace engine {

class BundleLoadRequest;

class BundleLoadJob final : public AssetBundleSystem::Job {
public:
    BundleLoadJob(std::filesystem::path a_path, std::shared_ptr<BundleLoadRequest> a_request);

    [[nodiscard]] bool Advance(std::size_t& a_readBudget) override;
    void Cancel() override;

private:
    // False when the request has failed.
    [[nodiscard]] bool Open();
    void Finish();

    std::filesystem::path m_path;
    std::shared_ptr<BundleLoadRequest> m_request;
    std::ifstream m_file{};
    std::vector<std::uint8_t> m_bytes{};
    std::size_t m_read{};
    bool m_opened{};
};

} // namespace engine

#pragma once
// A bundle being opened over frames: what AssetBundle::LoadFromStreamingAssetsAsync and
// LoadFromFileAsync answer. A routine can wait for it.
//
//   const auto open = engine::AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");
//   co_await engine::wait::For(open);                       // or poll IsDone() and Progress()
//   if (const std::shared_ptr<engine::AssetBundle>& bundle = open->Bundle()) Use(*bundle);
//
// It always becomes done: with the bundle, or with nothing (a refused name, no such file, a damaged or
// duplicate bundle, the runtime ending first), in which case Error() says why and the reason has been
// logged as an error (a warning for a load the runtime's end cancelled). Progress runs from 0 to 1 as
// the file is read. Shared by whoever waits for it; main thread only.

#include <memory>
#include <string>

#include "engine/core/IAsyncOperation.h"
#include "engine/core/Log.h"

namespace engine {

class AssetBundle;

class BundleLoadRequest final : public IAsyncOperation {
public:
    // Made by AssetBundle's loads.
    explicit BundleLoadRequest(std::string a_bundleName) : m_bundleName(std::move(a_bundleName)) {}
    BundleLoadRequest(const BundleLoadRequest&) = delete;
    BundleLoadRequest& operator=(const BundleLoadRequest&) = delete;

    [[nodiscard]] bool IsDone() const override { return m_done; }
    // The part of the file read so far, 0 to 1; 1 once done.
    [[nodiscard]] float Progress() const { return m_done ? 1.0f : m_progress; }
    // The name asked for.
    [[nodiscard]] const std::string& BundleName() const { return m_bundleName; }
    // The opened bundle once done; null before, and when nothing was opened.
    [[nodiscard]] const std::shared_ptr<AssetBundle>& Bundle() const { return m_bundle; }
    // Why nothing was opened; empty otherwise.
    [[nodiscard]] const std::string& Error() const { return m_error; }

private:
    friend class AssetBundle;
    friend class BundleLoadJob;

    void SetProgress(float a_progress) { m_progress = a_progress; }
    void Complete(std::shared_ptr<AssetBundle> a_bundle);
    void Fail(std::string a_reason, LogLevel a_level = LogLevel::Error);

    std::string m_bundleName;
    std::shared_ptr<AssetBundle> m_bundle{};
    std::string m_error{};
    float m_progress{};
    bool m_done{};
};

} // namespace engine

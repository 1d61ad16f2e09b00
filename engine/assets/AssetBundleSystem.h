#pragma once
// The runtime's asset-bundle work over frames: bundle files read a slice at a time and asset loads
// decoded, at the first stage of each frame (after the posted tasks), so that a routine waiting on a
// request resumes in the same frame.
//
//   engine::AssetBundleSystem::Install(runtime).SetReadBytesPerFrame(64 * 1024);   // optional, at start
//   auto open = engine::AssetBundle::LoadFromStreamingAssetsAsync("sb_c3_s2");     // queued here
//   runtime.Step();                                      // reads up to the frame's budget, then decodes
//
// Work is done in the order it was queued. A frame reads at most ReadBytesPerFrame bytes of bundle files
// in all, so that no frame waits long on file input; asset loads are each finished in the first pass
// after they were asked for. Jobs never run inside the call that queued them. Whatever is still queued
// when the runtime ends is cancelled: its request completes with nothing. One per runtime, owned by it
// and installed on first use. Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/FrameStage.h"

namespace engine {

class Runtime;

class AssetBundleSystem final : public ISystem {
public:
    // One piece of queued work: a bundle being read or an asset being loaded.
    class Job {
    public:
        virtual ~Job() = default;
        // Does this frame's part, taking what it reads from a_readBudget; true once finished.
        [[nodiscard]] virtual bool Advance(std::size_t& a_readBudget) = 0;
        // The runtime is ending: finish the request with nothing.
        virtual void Cancel() = 0;
    };

    static constexpr std::size_t DEFAULT_READ_BYTES_PER_FRAME = 8u * 1024u * 1024u;

    AssetBundleSystem() = default;
    AssetBundleSystem(const AssetBundleSystem&) = delete;
    AssetBundleSystem& operator=(const AssetBundleSystem&) = delete;
    ~AssetBundleSystem() override;

    // Adds the system at the posted-tasks stage unless the runtime has one; answers the runtime's system.
    static AssetBundleSystem& Install(Runtime& a_runtime);
    // The current runtime's; throws std::logic_error when no runtime is current.
    [[nodiscard]] static AssetBundleSystem& Current();

    // Settings. A budget of 0 is taken as 1 byte, so that reading always moves on.
    void SetReadBytesPerFrame(std::size_t a_bytes);
    [[nodiscard]] std::size_t ReadBytesPerFrame() const { return m_readBytesPerFrame; }

    // Work.
    void Add(std::unique_ptr<Job> a_job);
    [[nodiscard]] std::size_t PendingCount() const { return m_jobs.size(); }
    void Run(FrameStage a_stage) override;

private:
    std::vector<std::unique_ptr<Job>> m_jobs{};
    std::size_t m_readBytesPerFrame{DEFAULT_READ_BYTES_PER_FRAME};
};

} // namespace engine

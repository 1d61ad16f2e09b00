#include "engine/assets/AssetBundleSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

AssetBundleSystem::~AssetBundleSystem() {
    // Moved out first: a cancelled request's holder may be let go of here, and nothing may queue more.
    std::vector<std::unique_ptr<Job>> jobs = std::move(m_jobs);
    for (const std::unique_ptr<Job>& job : jobs)
        if (job) job->Cancel();
}

AssetBundleSystem& AssetBundleSystem::Install(Runtime& a_runtime) {
    if (AssetBundleSystem* existing = a_runtime.GetSystem<AssetBundleSystem>()) return *existing;
    return a_runtime.AddSystem<AssetBundleSystem>({FrameStage::PostedTasks});
}

AssetBundleSystem& AssetBundleSystem::Current() {
    return Install(Runtime::Current());
}

void AssetBundleSystem::SetReadBytesPerFrame(std::size_t a_bytes) {
    m_readBytesPerFrame = std::max<std::size_t>(a_bytes, 1);
}

void AssetBundleSystem::Add(std::unique_ptr<Job> a_job) {
    m_jobs.push_back(std::move(a_job));
}

void AssetBundleSystem::Run(FrameStage a_stage) {
    if (a_stage != FrameStage::PostedTasks) return;
    std::size_t budget = m_readBytesPerFrame;
    // By index over the jobs queued before the pass: a job's decoding may queue more, for the next pass.
    // Finished jobs leave a null until the sweep, which an escaping exception may postpone to a later pass.
    const std::size_t count = m_jobs.size();
    for (std::size_t index = 0; index < count; ++index)
        if (m_jobs[index] && m_jobs[index]->Advance(budget)) m_jobs[index].reset();
    std::erase(m_jobs, nullptr);
}

} // namespace engine

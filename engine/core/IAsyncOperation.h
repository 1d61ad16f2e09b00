#pragma once
// Something that finishes over frames (a web request, a bundle load) and that a routine can wait for.
//
//   class BundleLoad : public IAsyncOperation { bool IsDone() const override { return m_done; } … };
//   auto load = std::make_shared<BundleLoad>(…);
//   co_await wait::For(load);                         // resumes at the first routine stage it is done
//
// The waiting routine shares ownership, so the operation outlives the wait. Main thread only.

namespace engine {

class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    [[nodiscard]] virtual bool IsDone() const = 0;
};

} // namespace engine

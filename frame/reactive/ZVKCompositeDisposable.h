#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "frame/reactive/IDisposable.h"

namespace frame {

// An ordered set of disposables, disposed together: a view's subscriptions, a model's.
//
//   ZVKCompositeDisposable disposables;
//   disposables.Add(score.Subscribe(onScore), lives.Subscribe(onLives));
//   disposables.Dispose();   // both, in that order; the set is empty and reusable afterwards
//
// Entries are kept once each, by identity. Dispose reaches every entry even when one of them throws: the
// failure is logged and the next one is disposed, and the set always ends empty, so one faulty
// subscription cannot keep the others alive. A disposable may add to the set while it is being disposed;
// what it adds is kept for the next Dispose. Main thread only; identity type.
class ZVKCompositeDisposable final : public IDisposable {
public:
    ZVKCompositeDisposable() = default;
    ZVKCompositeDisposable(const ZVKCompositeDisposable&) = delete;
    ZVKCompositeDisposable& operator=(const ZVKCompositeDisposable&) = delete;

    // Filling. Absent handles are ignored.
    template <typename... Disposables> void Add(const std::shared_ptr<Disposables>&... a_disposables) {
        (AddOne(a_disposables), ...);
    }

    // Emptying
    void Dispose() override;
    // Empties the set without disposing anything.
    void Clear() noexcept { m_disposables.clear(); }

    [[nodiscard]] std::size_t Count() const noexcept { return m_disposables.size(); }

private:
    void AddOne(std::shared_ptr<IDisposable> a_disposable);

    std::vector<std::shared_ptr<IDisposable>> m_disposables{};
};

} // namespace frame

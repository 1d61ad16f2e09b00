#pragma once

#include "engine/core/Lifetime.h"
#include "frame/reactive/ZVKCompositeDisposable.h"

namespace frame {

class INavigator;

// The base of every screen model: it holds the navigator and the model's own subscriptions.
//
//   class ZVKRankingViewModel : public ZVKViewModelBase {
//   public:
//       ZVKRankingViewModel(INavigator& a_navigator, …) : ZVKViewModelBase(a_navigator) {}
//       void OnConstruct() override { RequestRanking(); }        // the view has wired itself by now
//       ZVKReactiveProperty<RankingDTO>& Ranking() { return m_ranking; }
//   };
//
// The model is owned by its view and disposed by it, after the view's own subscriptions. A listener
// bound to a model (Listener::Bind, Delegate::Bind) is skipped once the model is gone. Main thread only;
// identity type.
class ZVKViewModelBase {
public:
    explicit ZVKViewModelBase(INavigator& a_navigator) : m_navigator(a_navigator) {}
    virtual ~ZVKViewModelBase() = default;
    ZVKViewModelBase(const ZVKViewModelBase&) = delete;
    ZVKViewModelBase& operator=(const ZVKViewModelBase&) = delete;

    [[nodiscard]] INavigator& Navigator() const noexcept { return m_navigator; }
    [[nodiscard]] const engine::Lifetime& GetLifetime() const noexcept { return m_lifetime; }

    // Life cycle, driven by the view.
    // Runs when the view is constructed, after the view's own OnConstruct.
    virtual void OnConstruct() {}
    // The model's subscriptions in the order they were added, then ExtendedDispose.
    void Dispose();

protected:
    virtual void ExtendedDispose() {}
    [[nodiscard]] ZVKCompositeDisposable& Disposables() noexcept { return m_disposables; }

private:
    ZVKCompositeDisposable m_disposables;
    INavigator& m_navigator;
    engine::Lifetime m_lifetime;
};

} // namespace frame

#pragma once

#include <memory>
#include <optional>
#include <exception>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "frame/mvvm/ARViewConfig.h"
#include "frame/mvvm/ZVKViewModelBase.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "frame/utils/InvalidOperationError.h"

namespace frame {

// The base of every screen: a view component bound to its screen model.
//
//   class ZVKRankingView : public engine::CopyableComponent<ZVKRankingView, ZVKViewBase<ZVKRankingViewModel>> {
//   public:
//       std::optional<ARViewConfig> ARView() const override { return std::nullopt; }   // AR rig sleeps
//       void BackButtonAction() override { Model().Navigator().Home(NavigateFrom::Ranking); }
//   protected:
//       void OnConstruct() override {
//           ZVKReactivePropertyExtensions::AddTo(
//               Model().Ranking().Subscribe(Listener<RankingDTO>::Bind<&ZVKRankingView::ShowRanking>(*this)),
//               Disposables());
//       }
//   private:
//       void ShowRanking(const RankingDTO& a_ranking);
//   };
//
//   view.Construct(std::make_unique<ZVKRankingViewModel>(navigator, …));   // hidden, wired, model started
//   view.Show();
//
// ZVKViewBase<> is the untyped base the navigator keeps; ZVKViewBase<T> adds the model. Construct marks
// the view, stores the model, hides the view, then runs the view's OnConstruct and the model's. When the
// engine destroys the view's object the view is disposed: its own subscriptions in the order collected,
// its ExtendedDispose, then the model (its subscriptions, then its ExtendedDispose), so the view stops
// listening before the model is torn down. A view destroyed before Construct has no model and disposes
// only what it holds itself. ExtendedOnEnable runs on every enabling, also before Construct;
// ExtendedOnDisable only once the view is constructed. Each frame in which the view is active it runs
// BackButtonAction once if the device back key (Escape) went down, then ExtendedOnFrame; without an
// installed input nothing is polled. Main thread only; the view owns its model.
template <typename T = void> class ZVKViewBase;

template <> class ZVKViewBase<void> : public engine::Component {
public:
    // Showing
    // Activates the view's object; throws InvalidOperationError before Construct.
    void Show();
    [[nodiscard]] bool IsConstructed() const noexcept { return m_constructed; }
    // Whether the waiting-for-connection overlay may cover this screen.
    [[nodiscard]] virtual bool ShowLostConection() const { return true; }

    // What each screen decides
    // The screen's AR camera settings, or nothing to put the AR rig to sleep.
    [[nodiscard]] virtual std::optional<ARViewConfig> ARView() const = 0;
    // What the device back key does on this screen.
    virtual void BackButtonAction() = 0;

protected:
    ZVKViewBase() = default;
    // A copy is a new screen, never constructed.
    ZVKViewBase(const ZVKViewBase& a_other) : Component(a_other) {}

    void MarkConstructed() noexcept { m_constructed = true; }

    // A screen's own frame step, after the back key; empty by default.
    virtual void ExtendedOnFrame() {}
    void OnFrame() final;

private:
    bool m_constructed{};
};

template <typename T> class ZVKViewBase : public ZVKViewBase<void> {
    static_assert(std::is_base_of_v<ZVKViewModelBase, T>, "a screen's model derives from ZVKViewModelBase");

public:
    ~ZVKViewBase() override {
        if (!m_disposed) DisposeWithoutHooks();
    }

    // Life cycle
    // Throws std::invalid_argument for no model and InvalidOperationError for a view constructed already:
    // the navigator builds a new view for every screen it opens.
    void Construct(std::unique_ptr<T> a_model) {
        if (!a_model) throw std::invalid_argument("ZVKViewBase::Construct: " + ViewName() + " was given no model");
        if (IsConstructed())
            throw InvalidOperationError("ZVKViewBase::Construct: " + ViewName() +
                                        " was constructed already; open the screen again for a new view");
        MarkConstructed();
        m_model = std::move(a_model);
        Object().SetActive(false);
        OnConstruct();
        m_model->OnConstruct();
    }

    // Disposes once; the engine calls it when the view's object is destroyed.
    void Dispose() {
        if (m_disposed) return;
        m_disposed = true;
        m_disposables.Dispose();
        ExtendedDispose();
        if (m_model) m_model->Dispose();
    }

protected:
    ZVKViewBase() = default;
    // A copy is a new screen: no model and no subscriptions.
    ZVKViewBase(const ZVKViewBase& a_other) : ZVKViewBase<void>(a_other) {}

    // Hooks for concrete screens, empty by default.
    virtual void OnConstruct() {}
    virtual void ExtendedDispose() {}
    virtual void ExtendedOnEnable() {}
    virtual void ExtendedOnDisable() {}

    // The model given to Construct; throws InvalidOperationError before it.
    [[nodiscard]] T& Model() { return *CheckedModel(); }
    [[nodiscard]] const T& Model() const { return *CheckedModel(); }
    [[nodiscard]] ZVKCompositeDisposable& Disposables() noexcept { return m_disposables; }

    void OnEnable() final { ExtendedOnEnable(); }
    void OnDisable() final {
        if (IsConstructed()) ExtendedOnDisable();
    }
    void OnDestroy() final { Dispose(); }

private:
    [[nodiscard]] std::string ViewName() const { return engine::TypeName(typeid(*this)); }

    [[nodiscard]] T* CheckedModel() const {
        if (!m_model) throw InvalidOperationError("ZVKViewBase: " + ViewName() + " has no model before Construct");
        return m_model.get();
    }

    // For a view freed without its destroy hook (one never created in an active scene): its subscriptions
    // and its model's still end. The concrete screen is gone by now, so its ExtendedDispose cannot run.
    void DisposeWithoutHooks() noexcept {
        m_disposed = true;
        try {
            m_disposables.Dispose();
            if (m_model) m_model->Dispose();
        } catch (const std::exception& a_error) {
            engine::Log::Error("ZVKViewBase: disposing the model of a freed " + ViewName() +
                               " failed: " + a_error.what());
        }
    }

    ZVKCompositeDisposable m_disposables;
    std::unique_ptr<T> m_model{};
    bool m_disposed{};
};

} // namespace frame

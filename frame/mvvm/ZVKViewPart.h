#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "frame/mvvm/ZVKViewPartBase.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "frame/utils/InvalidOperationError.h"

namespace frame {

// The base of every part of a screen, constructed by its owner with a part model.
//
//   class BuyLivesViewpart : public engine::CopyableComponent<BuyLivesViewpart, ZVKViewPart<BuyLivesViewpartModel>> {
//   protected:
//       void OnConstruct() override {
//           ZVKReactivePropertyExtensions::AddTo(Model().Lives().Subscribe(…), Disposables());
//       }
//   };
//   m_buyLives->Construct(Model().BuyLivesModel());   // in the screen's OnConstruct
//
// Unlike a screen, Construct neither hides the part nor runs a hook of the part model; constructing it
// again replaces the model. The part model is shared with whoever made it. When the engine destroys the
// part's object the part is disposed once: its subscriptions, its UniqueDisposing, then its model. A part
// destroyed before it was constructed has no model to dispose. Main thread only.
template <typename T> class ZVKViewPart : public ZVKViewPartBase {
    static_assert(std::is_base_of_v<ZVKViewPartModel, T>, "a part's model derives from ZVKViewPartModel");

public:
    // Throws std::invalid_argument for no model.
    void Construct(std::shared_ptr<T> a_model) {
        if (!a_model) throw std::invalid_argument("ZVKViewPart::Construct: the part was given no model");
        m_model = std::move(a_model);
        OnConstruct();
    }

    void Dispose() override {
        if (m_disposed) return;
        m_disposed = true;
        m_disposables.Dispose();
        UniqueDisposing();
        if (m_model) m_model->Dispose();
    }

protected:
    ZVKViewPart() = default;
    // A copy is a new part: no model and no subscriptions.
    ZVKViewPart(const ZVKViewPart& a_other) : ZVKViewPartBase(a_other) {}

    // Hooks, empty by default.
    virtual void OnConstruct() {}
    virtual void UniqueDisposing() {}

    // The model given to Construct; throws InvalidOperationError before it.
    [[nodiscard]] T& Model() const {
        if (!m_model) throw InvalidOperationError("ZVKViewPart: the part has no model before Construct");
        return *m_model;
    }
    [[nodiscard]] bool HasModel() const noexcept { return m_model != nullptr; }
    [[nodiscard]] ZVKCompositeDisposable& Disposables() noexcept { return m_disposables; }

private:
    ZVKCompositeDisposable m_disposables;
    std::shared_ptr<T> m_model{};
    bool m_disposed{};
};

} // namespace frame

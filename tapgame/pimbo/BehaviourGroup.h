#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "tapgame/pimbo/IPimboBehaviour.h"

namespace tapgame {

// How a defence or power-up hands one new behaviour to every live character of a main game.
class IBehaviourGroup {
public:
    IBehaviourGroup() = default;
    virtual ~IBehaviourGroup() = default;
    IBehaviourGroup(const IBehaviourGroup&) = delete;
    IBehaviourGroup& operator=(const IBehaviourGroup&) = delete;

    [[nodiscard]] virtual std::shared_ptr<IPimboBehaviour> GetNew() = 0;
};

// The group of one behaviour type, which keeps every behaviour it made so that its owner can reach them
// all later.
//
//   auto shrink = std::make_shared<BehaviourGroup<ScaleDownBehaviour>>([] { return
//   std::make_shared<ScaleDownBehaviour>(); }); model.ChangeAllPimboBehaviours(*shrink);           // every character
//   gets shrink->GetNew() shrink->DoForAll([](ScaleDownBehaviour& a_b) { a_b.End(); });
//
// The list only grows. Main thread only; identity type.
template <typename T> class BehaviourGroup final : public IBehaviourGroup {
public:
    using GenerationFunction = std::function<std::shared_ptr<T>()>;

    explicit BehaviourGroup(GenerationFunction a_generationFunction)
        : m_generationFunction(std::move(a_generationFunction)) {}

    [[nodiscard]] std::shared_ptr<IPimboBehaviour> GetNew() override {
        std::shared_ptr<T> made = m_generationFunction();
        m_behaviourList.push_back(made);
        return made;
    }
    // In the order they were made; an action may make more, which it does not reach.
    void DoForAll(const std::function<void(T&)>& a_action) const {
        const std::size_t count = m_behaviourList.size();
        for (std::size_t i = 0; i < count; ++i)
            a_action(*m_behaviourList[i]);
    }
    [[nodiscard]] std::size_t Count() const noexcept { return m_behaviourList.size(); }
    [[nodiscard]] const std::vector<std::shared_ptr<T>>& BehaviourList() const noexcept { return m_behaviourList; }

private:
    GenerationFunction m_generationFunction;
    std::vector<std::shared_ptr<T>> m_behaviourList{};
};

} // namespace tapgame

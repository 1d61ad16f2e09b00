#pragma once
// Where state behaviours are found by the names controllers give them.
//
//   engine::AnimatorBehaviourRegistry::Shared().Register<PimboAnimatorTap>("PimboAnimatorTap");
//   engine::AnimatorBehaviourRegistry registry;            // a test's own
//   registry.Register("Recorder", [&] { return std::make_unique<Recorder>(log); });
//
// The game registers its behaviours at start-up, before the first animator is made; an animator asks
// for its behaviours once, when it is made. Registering a name again replaces its factory.
// Main thread only. Identity type: not copyable.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/AnimatorStateBehaviour.h"

namespace engine {

class AnimatorBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

    AnimatorBehaviourRegistry() = default;
    AnimatorBehaviourRegistry(const AnimatorBehaviourRegistry&) = delete;
    AnimatorBehaviourRegistry& operator=(const AnimatorBehaviourRegistry&) = delete;

    // The process-wide registry that animators use unless they are given another.
    [[nodiscard]] static AnimatorBehaviourRegistry& Shared();

    // Registration.
    void Register(std::string a_name, Factory a_factory);
    template <typename T> void Register(std::string a_name) {
        Register(std::move(a_name), [] { return std::make_unique<T>(); });
    }

    // Look-up. Create answers nullptr for a name nobody registered.
    [[nodiscard]] bool Contains(std::string_view a_name) const;
    [[nodiscard]] std::unique_ptr<AnimatorStateBehaviour> Create(std::string_view a_name) const;

private:
    struct Entry {
        std::string m_name;
        Factory m_factory;
    };

    [[nodiscard]] const Entry* Find(std::string_view a_name) const;

    std::vector<Entry> m_entries;
};

} // namespace engine

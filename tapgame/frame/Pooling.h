#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace tapgame {

// Object pools by active flag, for the games (mines, shield parts, boomerang impacts, the arcade's
// enemies) and for screens with repeated rows: any member whose own active flag is off is free, and a
// pool with no free member grows by a copy of its base, made under the base's parent.
//
//   engine::SceneObject& mine = Pooling::GetFromPool(m_mines, *m_mineTemplate);
//   mine.SetActive(true);     // taken
//   mine.SetActive(false);    // given back
//
// Nothing here activates, deactivates or destroys: the caller activates what it gets. A copy starts with
// the base's active state (bases are usually kept inactive). A member destroyed by someone else is
// passed over, neither free nor counted. Pools grow only. Main thread only.
class Pooling {
public:
    using ObjectPool = std::vector<engine::Ref<engine::SceneObject>>;
    template <typename T> using ComponentPool = std::vector<engine::Ref<T>>;

    Pooling() = delete;

    // The first member whose own active flag is off, or a new copy of a_base added to the pool.
    static engine::SceneObject& GetFromPool(ObjectPool& a_pool, const engine::SceneObject& a_base) {
        for (const engine::Ref<engine::SceneObject>& member : a_pool)
            if (member && !member->ActiveSelf()) return *member;
        engine::SceneObject& copy = engine::Instantiate(a_base, a_base.Parent());
        a_pool.emplace_back(copy);
        return copy;
    }

    // The same for components: free when the member's object's own flag is off; a new copy is of the
    // base's object, and its T is added.
    template <std::derived_from<engine::Component> T> static T& GetFromPool(ComponentPool<T>& a_pool, const T& a_base) {
        for (const engine::Ref<T>& member : a_pool)
            if (member && !member->Object().ActiveSelf()) return *member;
        T& copy = engine::Instantiate(a_base, a_base.Object().Parent());
        a_pool.emplace_back(copy);
        return copy;
    }

    // The members whose object's own active flag is on, whatever their parents'.
    template <std::derived_from<engine::Component> T>
    [[nodiscard]] static std::size_t CountActive(const ComponentPool<T>& a_pool) {
        std::size_t active = 0;
        for (const engine::Ref<T>& member : a_pool)
            if (member && member->Object().ActiveSelf()) ++active;
        return active;
    }
};

} // namespace tapgame

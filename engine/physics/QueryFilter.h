#pragma once
// Which colliders a physics query considers: a mask of layers and what to do with triggers.
//
//   engine::Physics::SphereCast(ray, 0.25f, 10.0f, engine::QueryFilter{engine::LayerMask{512}});
//   engine::Physics::OverlapSphere(point, 1.0f, engine::QueryFilter::AllLayers());
//
// A plain copyable record; no thread rules.

#include <cstdint>

#include "engine/core/Layers.h"

namespace engine {

// UseGlobal follows PhysicsWorld::QueriesHitTriggers (true unless changed).
enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct QueryFilter {
    // Every layer but "Ignore Raycast": what casts look at unless told otherwise.
    static constexpr LayerMask kDefaultRaycastLayers{~(std::uint32_t{1} << Layers::IGNORE_RAYCAST)};

    LayerMask m_layers{kDefaultRaycastLayers};
    QueryTriggers m_triggers{QueryTriggers::UseGlobal};

    constexpr QueryFilter() = default;
    constexpr explicit QueryFilter(LayerMask a_layers, QueryTriggers a_triggers = QueryTriggers::UseGlobal)
        : m_layers(a_layers), m_triggers(a_triggers) {}
    // What overlap queries look at unless told otherwise.
    [[nodiscard]] static constexpr QueryFilter AllLayers() { return QueryFilter{LayerMask::Everything()}; }
};

} // namespace engine

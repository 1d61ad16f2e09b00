#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace frame {

// Something that draws editor-only debugging shapes.
class IGizmoDrawer {
public:
    virtual ~IGizmoDrawer() = default;
    virtual void OnDrawGizmos() = 0;
};

// Forwards the editor's debugging-draw callback to its script. The running app never draws, so nothing
// calls OnDrawGizmos outside tools. Main thread only.
class GizmoDrawer final : public engine::CopyableComponent<GizmoDrawer> {
public:
    GizmoDrawer() = default;

    void OnDrawGizmos() const;
    // Destroys the drawer's object.
    void Remove();

    std::shared_ptr<IGizmoDrawer> Script{};
};

// Makes no drawer in any build: the game's callers accept an empty answer, and the running app draws
// nothing.
class GizmoDrawerUtility {
public:
    GizmoDrawerUtility() = delete;

    [[nodiscard]] static GizmoDrawer* GenerateGizmoDrawer(const std::shared_ptr<IGizmoDrawer>& a_script,
                                                          engine::Transform* a_parent);
};

} // namespace frame

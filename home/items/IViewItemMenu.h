#pragma once

#include <functional>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace frame {
class StoreViewerBounds;
}

namespace home {

// A 3D menu item of a carousel, as the screen that places it sees it: the bounds that frame it, its object,
// and the two actions the screen's main and extra buttons run while it has the focus.
class IViewItemMenu {
public:
    using Action = std::function<void()>;

    virtual ~IViewItemMenu() = default;

    [[nodiscard]] virtual std::vector<frame::StoreViewerBounds*> GetBounds() const = 0;
    [[nodiscard]] virtual engine::SceneObject& GetSceneObject() = 0;
    [[nodiscard]] virtual engine::Transform& GetTransform() = 0;
    // Either may be empty: the button then does nothing.
    [[nodiscard]] virtual const Action& GetExtraAction() const = 0;
    [[nodiscard]] virtual const Action& GetMainAction() const = 0;

protected:
    IViewItemMenu() = default;
    IViewItemMenu(const IViewItemMenu&) = default;
    IViewItemMenu& operator=(const IViewItemMenu&) = default;
};

} // namespace home

#pragma once

#include "frame/mvvm/ZVKViewPartModel.h"

namespace engine {
class Camera;
}

namespace home {

// What every carousel item's model holds: whether the item plays its entry animation, and the camera its
// world canvas is seen through (none without camera permission).
class ZVKItemMenuModel : public frame::ZVKViewPartModel {
public:
    ZVKItemMenuModel(bool a_entryAnimation, engine::Camera* a_camera)
        : m_entryAnimation(a_entryAnimation), m_arCamera(a_camera) {}

    [[nodiscard]] bool EntryAnimation() const noexcept { return m_entryAnimation; }
    [[nodiscard]] engine::Camera* ArCamera() const noexcept { return m_arCamera; }

private:
    bool m_entryAnimation{};
    engine::Camera* m_arCamera{};
};

// The model of the items that need nothing beyond the base: arcade, store, merchandise, donations.
class GenericItemHomeModel final : public ZVKItemMenuModel {
public:
    using ZVKItemMenuModel::ZVKItemMenuModel;
};

} // namespace home

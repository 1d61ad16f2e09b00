#pragma once

#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace services {

// The AR rig's settings for the current screen: whether dragging turns the view, whether the arrow keys
// do (testing), and whether the view is flipped upside down. Every set of Reversed notifies, also with
// the value it already has. Shared by the AR manager and the rig; main thread only.
class ARCameraComponentModel final : public frame::ZVKViewPartModel {
public:
    [[nodiscard]] bool AllowRotate() const noexcept { return m_allowRotate; }
    void SetAllowRotate(bool a_allowRotate) noexcept { m_allowRotate = a_allowRotate; }
    [[nodiscard]] bool TestingRotate() const noexcept { return m_testingRotate; }
    void SetTestingRotate(bool a_testingRotate) noexcept { m_testingRotate = a_testingRotate; }

    [[nodiscard]] frame::ZVKReactiveProperty<bool>& Reversed() noexcept { return m_reversed; }
    [[nodiscard]] const frame::ZVKReactiveProperty<bool>& Reversed() const noexcept { return m_reversed; }
    void Reverse(bool a_reverse) { m_reversed.SetValue(a_reverse); }

private:
    frame::ZVKReactiveProperty<bool> m_reversed{false};
    bool m_allowRotate{};
    bool m_testingRotate{};
};

} // namespace services

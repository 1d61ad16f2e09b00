#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "frame/mvvm/ARViewConfig.h"
#include "frame/mvvm/ZVKViewBase.h"

namespace frame {

// Whether a screen shows the AR camera.
enum class ScreenCamera { None, AR };

// A screen that binds nothing of its own yet: it is opened, constructed with its model and shown, and
// its back key does nothing. Screens whose features have not been built use it until they are.
//
//   class ZVKLoginView final : public ZVKPlainView<ZVKLoginView, ZVKLoginViewModel> {};
//   class ZVKCameraView final : public ZVKPlainView<ZVKCameraView, ZVKCameraViewModel, ScreenCamera::AR> {};
//
// An AR screen restarts the rig with rotation and the rig's audio listener on; the others put it to
// sleep. Main thread only.
template <typename TSelf, typename TModel, ScreenCamera Camera = ScreenCamera::None>
class ZVKPlainView : public engine::CopyableComponent<TSelf, ZVKViewBase<TModel>> {
public:
    [[nodiscard]] std::optional<ARViewConfig> ARView() const override {
        if constexpr (Camera == ScreenCamera::None) {
            return std::nullopt;
        } else {
            ARViewConfig config;
            config.SetAllowRotate(true);
            config.SetAudioListener(true);
            return config;
        }
    }
    void BackButtonAction() override {}
};

} // namespace frame

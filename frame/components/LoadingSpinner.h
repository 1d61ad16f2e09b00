#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace frame {

// A loading spinner: its own rectangle turns clockwise once a second on the scaled game clock, from upright
// each time it is shown.
//
//   spinner.SetActive(true);   // starts upright and turns by −360° × the frame's scaled duration
//
// Main thread only.
class LoadingSpinner final : public engine::CopyableComponent<LoadingSpinner> {
public:
    // Degrees per second about the forward axis; negative turns clockwise.
    static constexpr float SPEED{-360.0f};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    engine::Ref<engine::ui::RectTransform> m_rectTransform{};
};

} // namespace frame

#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

namespace frame {

// An animated ellipsis on the label of its own object: one, two and three dots in turn, once a second, for
// as long as the object lives. Hidden dots are transparent rather than absent, so the label keeps its width.
//
//   waitingLabel.Object().AddComponent<DotAnimation>();   // "." → ".." → "..." in the label's colour
//
// The cycle runs on the shared tween engine and ends with the component. Main thread only.
class DotAnimation final : public engine::CopyableComponent<DotAnimation> {
public:
    // The length of one cycle, in seconds.
    static constexpr float CYCLE_SECONDS{1.0f};

    DotAnimation() = default;
    // A copy runs a cycle of its own once it first runs.
    DotAnimation(const DotAnimation& a_other) : CopyableComponent(a_other) {}

    [[nodiscard]] float Value() const noexcept { return m_value; }

protected:
    void OnFirstRun() override;

private:
    void ShowDots();

    engine::Ref<engine::ui::Label> m_text{};
    // The label's texts for one, two and three visible dots, built once.
    std::string m_oneDot{};
    std::string m_twoDots{};
    std::string m_threeDots{};
    float m_value{};
    engine::tween::Tween m_cycle{};
};

} // namespace frame

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"

namespace home {

// The house's move-to-explore hint: it closes with its OK button, or by itself once the phone has been
// held upright for more than STANDING_SECONDS in total (time held otherwise neither counts nor resets).
// Main thread only.
class InfoMoveToExploreUIComponent final : public engine::CopyableComponent<InfoMoveToExploreUIComponent> {
public:
    static constexpr float MOBILE_STANDING_SENSIBILITY{0.2f};
    static constexpr float STANDING_SECONDS{5.0f};

    InfoMoveToExploreUIComponent() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_ok", &InfoMoveToExploreUIComponent::m_ok));
    }

    [[nodiscard]] float TimeStanding() const noexcept { return m_timeStanding; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void Close();

    engine::Ref<engine::ui::Button> m_ok;
    float m_timeStanding{};
};

} // namespace home

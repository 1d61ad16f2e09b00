#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace frame {

// A paged comic strip: every child of Content is one page 750 units wide, turned by the two buttons or by a
// long horizontal swipe of the primary pointer. A turn slides Content in 0.45 s and blocks further turns
// until it ends; the page stays within 1..number of pages.
//
//   comic.OnGoRight();   // the next page, unless on the last one or while a page is turning
//
// A swipe is measured on pointer positions passed through the main camera's world-to-screen projection;
// a short one keeps its press, and the next release is measured from it. Without a main camera there is no
// swiping. Main thread only.
class StoryComicViewPart final : public engine::CopyableComponent<StoryComicViewPart> {
public:
    // The width of a page, in units.
    static constexpr float DISPLACEMENT{750.0f};
    // How long a page turn lasts, in seconds.
    static constexpr float TURN_SECONDS{0.45f};
    // The least difference of projected x between press and release that counts as a swipe.
    static constexpr float SWIPE_THRESHOLD{25000.0f};

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("Content", &StoryComicViewPart::m_content),
                                       Field("LeftBtn", &StoryComicViewPart::m_leftBtn),
                                       Field("RightBtn", &StoryComicViewPart::m_rightBtn));
    }

    StoryComicViewPart() = default;
    // A copy starts on its first page, with nothing turning and no press stored.
    StoryComicViewPart(const StoryComicViewPart& a_other);

    // Turning -------------------------------------------------------------------------------------------------
    void OnGoLeft();
    void OnGoRight();

    // Reading ------------------------------------------------------------------------------------------------
    [[nodiscard]] int CurrentPage() const noexcept { return m_currentPage; }
    [[nodiscard]] int NumberOfPages() const noexcept { return m_numberOfPages; }
    [[nodiscard]] bool IsTurning() const noexcept { return m_onScrolling; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void Turn(float a_displacement);
    void SetButtonsInteractable(bool a_interactable);
    void FollowSwipe();

    engine::Ref<engine::ui::RectTransform> m_content{};
    engine::Ref<engine::ui::Button> m_leftBtn{};
    engine::Ref<engine::ui::Button> m_rightBtn{};
    int m_currentPage{1};
    int m_numberOfPages{};
    float m_newPosition{};
    bool m_onScrolling{};
    engine::Vector3 m_initT{};
    engine::Vector3 m_endT{};
};

} // namespace frame

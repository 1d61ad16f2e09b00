#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace home {

// A pulsing marker that points at something a tutorial talks about: its image grows from nothing when it is
// first shown and then turns about its Z axis. Main thread only.
class TutorialMarker : public engine::CopyableComponent<TutorialMarker> {
public:
    static constexpr float APPEAR_SECONDS{0.4f};
    static constexpr float DEGREES_PER_SECOND{90.0f};

    TutorialMarker() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_marker", &TutorialMarker::m_marker));
    }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    engine::Ref<engine::ui::Image> m_marker;
};

// A marker on the screen; callers move its rectangle onto the target.
class Tutorial2DMarker final : public engine::CopyableComponent<Tutorial2DMarker, TutorialMarker> {
public:
    Tutorial2DMarker() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(TutorialMarker::SerializedFields(),
                                       engine::json::Field("m_rectTransform", &Tutorial2DMarker::m_rectTransform));
    }

    [[nodiscard]] engine::ui::RectTransform* RectTransform() const { return m_rectTransform.Get(); }

private:
    engine::Ref<engine::ui::RectTransform> m_rectTransform;
};

// A marker placed in the 3D scene.
class Tutorial3DMarker final : public engine::CopyableComponent<Tutorial3DMarker, TutorialMarker> {
public:
    Tutorial3DMarker() = default;
};

} // namespace home

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/math/Color32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace tapgame {

// The colours and time of the score flash that every scoring hit shows on the HUD.
struct RegularPimboHitAnimationProperties {
    engine::Color32 m_interfaceColor{47, 226, 209, 255};
    engine::Color32 m_textFlashColor{255, 255, 255, 255};
    float m_flashTime{0.5f};

    [[nodiscard]] engine::Color InterfaceColor() const { return m_interfaceColor.ToColor(); }
    [[nodiscard]] engine::Color TextFlashColor() const { return m_textFlashColor.ToColor(); }
    [[nodiscard]] float FlashTime() const noexcept { return m_flashTime; }
};

// The waiting canvas of the tap games, shown from the end of the intro to the first tap, drawn by the
// intro camera. Main thread only.
class TapperCommonGUI final : public engine::CopyableComponent<TapperCommonGUI> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_canvas", &TapperCommonGUI::m_canvas));
    }

    [[nodiscard]] engine::ui::Canvas* Canvas() const noexcept { return m_canvas.Get(); }
    void SetCanvas(engine::ui::Canvas& a_canvas) { m_canvas = a_canvas; }

private:
    engine::Ref<engine::ui::Canvas> m_canvas{};
};

// A canvas drawn by a camera, with the image under the screen; no behaviour of its own.
class CameraCanvas final : public engine::CopyableComponent<CameraCanvas> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_underScreen", &CameraCanvas::m_underScreen));
    }

    [[nodiscard]] engine::ui::Image* UnderScreen() const noexcept { return m_underScreen.Get(); }

private:
    engine::Ref<engine::ui::Image> m_underScreen{};
};

} // namespace tapgame

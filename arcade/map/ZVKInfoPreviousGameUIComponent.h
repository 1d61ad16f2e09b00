/*
 * Binds six UI controls of a briefing panel to the names a template lists them under, so that a
 * stored layout can fill them in. Nothing here acts on the controls, and the ore image is the only
 * one that can be read from outside.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace arcade {

// A holder of an older briefing layout's controls, which templates may still carry; it has no behaviour.
// Main thread only.
class ZVKInfoPreviousGameUIComponent final : public engine::CopyableComponent<ZVKInfoPreviousGameUIComponent> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKInfoPreviousGameUIComponent;
        // Each string is the name its reference is stored under; renaming one without the
        // templates would part that control from its saved value.
        return engine::json::FieldList(
            Field("m_closeComicBtn", &Self::m_closeComicBtn), Field("m_maxScoreText", &Self::m_maxScoreText),
            Field("m_bronze", &Self::m_bronze), Field("m_ore", &Self::m_ore),
            Field("m_scoreToBronze", &Self::m_scoreToBronze), Field("m_lastScoreText", &Self::m_lastScoreText));
    }

    // Null while no ore image is bound, so test it before use.
    [[nodiscard]] engine::ui::Image* Ore() const { return m_ore.Get(); }

private:
    engine::Ref<engine::ui::Button> m_closeComicBtn;
    engine::Ref<engine::ui::Label> m_maxScoreText;
    engine::Ref<engine::ui::Image> m_bronze;
    engine::Ref<engine::ui::Image> m_ore;
    engine::Ref<engine::ui::Label> m_scoreToBronze;
    engine::Ref<engine::ui::Label> m_lastScoreText;
};

} // namespace arcade

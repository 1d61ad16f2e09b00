/*
 * Carries a world number and eight scene references from a template to the code that fills the
 * panel. SerializedFields ties each member to its template key, and the const getters hand the
 * values out. There are no setters, so within this class the template fields are the one way in.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace frame {

// The arcade's end-of-game information holder: references set in its template for the arcade's
// end-of-game panel, which fills them. It does nothing by itself. Main thread only.
class ZVKInfoEndGameUIComponent final : public engine::CopyableComponent<ZVKInfoEndGameUIComponent> {
public:
    ZVKInfoEndGameUIComponent() = default;

    // Each key is spelled like its member, but templates depend on the string: changing one means
    // changing the templates too. A new member needs an entry here to be filled and a getter to be
    // read from outside.
    static auto SerializedFields() {
        using Self = ZVKInfoEndGameUIComponent;
        return engine::json::FieldList(engine::json::Field("m_world", &Self::m_world),
                                       engine::json::Field("m_backToArcadeMapBtn", &Self::m_backToArcadeMapBtn),
                                       engine::json::Field("m_maxScoreText", &Self::m_maxScoreText),
                                       engine::json::Field("m_medalParent", &Self::m_medalParent),
                                       engine::json::Field("m_ore", &Self::m_ore),
                                       engine::json::Field("m_scoreToBronze", &Self::m_scoreToBronze),
                                       engine::json::Field("m_lastScoreText", &Self::m_lastScoreText),
                                       engine::json::Field("m_prizeCountText", &Self::m_prizeCountText),
                                       engine::json::Field("m_content3D", &Self::m_content3D));
    }

    [[nodiscard]] int World() const noexcept { return m_world; }
    // Like the other reference getters, this gives the plain pointer from the Ref, which is null
    // when the reference is not set, so callers check it before use. The pointer is not const: a
    // caller with a const holder can still change the object it points to.
    [[nodiscard]] engine::SceneObject* Ore() const noexcept { return m_ore.Get(); }
    [[nodiscard]] engine::ui::Button* BackToArcadeMapButton() const noexcept { return m_backToArcadeMapBtn.Get(); }
    [[nodiscard]] engine::ui::Label* MaxScoreText() const noexcept { return m_maxScoreText.Get(); }
    [[nodiscard]] engine::Transform* MedalParent() const noexcept { return m_medalParent.Get(); }
    [[nodiscard]] engine::ui::Label* ScoreToBronze() const noexcept { return m_scoreToBronze.Get(); }
    [[nodiscard]] engine::ui::Label* LastScoreText() const noexcept { return m_lastScoreText.Get(); }
    [[nodiscard]] engine::ui::Label* PrizeCountText() const noexcept { return m_prizeCountText.Get(); }
    [[nodiscard]] engine::SceneObject* Content3D() const noexcept { return m_content3D.Get(); }

private:
    // Starts at 0, so a reader cannot tell a template that leaves the world out from one that
    // writes 0.
    int m_world{};
    engine::Ref<engine::ui::Button> m_backToArcadeMapBtn;
    engine::Ref<engine::ui::Label> m_maxScoreText;
    engine::Ref<engine::Transform> m_medalParent;
    engine::Ref<engine::SceneObject> m_ore;
    engine::Ref<engine::ui::Label> m_scoreToBronze;
    engine::Ref<engine::ui::Label> m_lastScoreText;
    engine::Ref<engine::ui::Label> m_prizeCountText;
    engine::Ref<engine::SceneObject> m_content3D;
};

} // namespace frame

#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace tournament::TournamentViewParts {

// The trunk picker's hand hint: over a translucent shade a hand moves twice from its rest point to a
// target marker and back, teaching the drag into a slot.
//
//   HandInfo& hint = *picker.Find("Info")->GetComponent<HandInfo>();
//   hint.id_Category = 2;        // the Pet tab's marker
//
// The first demonstration starts 0.25 s after the picker opens while fewer than five have been completed
// on the device ("InfoTrunkView"), and one starts after every 10 s without a touch. A touch restarts the
// wait and freezes a fade-in where it is; it never stops a demonstration under way. Child 0 of the
// component's object is the shade (an image); the shade's child 0 holds the hand. Main thread only.
class HandInfo final : public engine::CopyableComponent<HandInfo> {
public:
    static constexpr float FADE_AMOUNT{0.5f};
    static constexpr float FADE{0.39215687f};
    static constexpr float F_TIME_TO_INIT{0.25f};
    static constexpr float F_TIME_TO_LOOP{10.0f};
    static constexpr int NUMBER_EFFECT{2};
    static constexpr const char* PREFERENCE_KEY{"InfoTrunkView"};
    // Seconds of one move from the rest point to the marker, or back.
    static constexpr float MOVE_SECONDS{1.0f};

    enum class state { STANDBY = 0, COUNTDOWN_INIT = 1, COUNTDOWN_LOOP = 2 };
    enum class effect { STANDBY = 0, FADE_OFF = 1, FADE_ON = 2 };

    HandInfo() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("i_Hand", &HandInfo::i_Hand), Field("go_Init", &HandInfo::go_Init),
                                       Field("go_Pos", &HandInfo::go_Pos));
    }

    // The template settings, for a tree built in code.
    void SetTemplateFields(engine::ui::Image& a_hand, engine::SceneObject& a_rest,
                           std::vector<engine::Ref<engine::SceneObject>> a_markers) {
        i_Hand = a_hand;
        go_Init = a_rest;
        go_Pos = std::move(a_markers);
    }

    // The marker the hand points at: 0, 1 or 2; the picker sets it from the chosen tab.
    int id_Category{};

    [[nodiscard]] state State() const noexcept { return e_state; }
    [[nodiscard]] effect Effect() const noexcept { return f_state; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::ui::Image* Shade() const;
    [[nodiscard]] engine::SceneObject* HandHolder() const;
    void SetShadeAlpha(float a_alpha) const;
    void StartFadeIn();
    void Demonstrate();
    void MoveOnce();
    void FinishDemonstration();

    engine::Ref<engine::ui::Image> i_Hand;
    engine::Ref<engine::SceneObject> go_Init;
    std::vector<engine::Ref<engine::SceneObject>> go_Pos;

    float m_fTimeNow{};
    state e_state{state::STANDBY};
    effect f_state{effect::STANDBY};
    int m_iEffect{NUMBER_EFFECT};
    int m_temp{};
    engine::tween::Sequence m_moves{};
    engine::Lifetime m_lifetime;
};

} // namespace tournament::TournamentViewParts

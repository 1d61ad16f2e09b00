#pragma once

#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace engine::ui {
class Graphic;
}

namespace services {
class IARManager;
}

namespace home {

class OldZVKHomeView;
class TutorialScript;

// The steps of the older home's first-run tutorial: each writes on the tutorial overlay, turns the view to
// an item and back or blinks a counter, and marks it. The home creates one and calls none of its steps;
// whoever runs the tutorial sequences them. It lives with its home and holds nothing between steps.
//
//   TutorialScript script(*home.AppTutorialEnviroment());
//   home.GetTutorialHomeBehaviour()->AskStartTutorial(script);
//
// Main thread only.
class TutorialHomeBehaviour {
public:
    // The look-and-return animation's times, from its start.
    static constexpr float TURN_SECONDS{2.0f};
    static constexpr float ARRIVE_WAIT_SECONDS{0.5f};
    static constexpr float MARKER_WAIT_SECONDS{3.0f};
    static constexpr float RETURN_WAIT_SECONDS{2.0f};
    static constexpr float RETURN_SECONDS{1.0f};
    static constexpr float OVERLAY_FADE_IN_SECONDS{1.0f};
    static constexpr float MARKER_DISTANCE{0.8f};
    static constexpr float MARKER_SCALE{2.5f};
    static constexpr float BLINK_SECONDS{0.3f};
    static constexpr int BLINKS{4};

    TutorialHomeBehaviour(OldZVKHomeView& a_zvkHomeView, services::IARManager& a_arManager)
        : m_zvkHomeView(a_zvkHomeView), m_arManager(a_arManager) {}
    TutorialHomeBehaviour(const TutorialHomeBehaviour&) = delete;
    TutorialHomeBehaviour& operator=(const TutorialHomeBehaviour&) = delete;

    // The opening dialogue, on the caller's script.
    void AskStartTutorial(TutorialScript& a_script);
    void OnStartTutorial(TutorialScript& a_script);
    void AssureSkipTutorial(TutorialScript& a_script);

    // Later steps, each on a script of its own.
    void Tutorial_Dudid();
    void Tutorial_Ranked();
    void Tutorial_TryClickArcadeDuringRanked();
    void Tutorial_Wallet();
    void Tutorial_Store();

    // The shared moves.
    void LookAtAndReturnAnimation(engine::Vector3 a_direction, std::function<void()> a_onArrive,
                                  std::function<void()> a_onCreateMarker, std::function<void()> a_onComplete);
    void PutTutorial2DMarkerOn(const engine::ui::Graphic& a_graphic);
    void PutTutorial3DMarker(engine::Vector3 a_direction);

private:
    // Makes the item if missing, hides it, holds the view and looks at it and back.
    template <typename TItem> void ShowItem(TItem* a_item);
    void FadeOverlayIn(std::function<void()> a_then);

    OldZVKHomeView& m_zvkHomeView;
    services::IARManager& m_arManager;
    engine::Quaternion m_lookRotation{};
    float m_index{};
    engine::tween::Sequence m_animation{};
};

} // namespace home

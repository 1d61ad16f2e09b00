/*
 * Answers each tap with a score and, when possible, a hit animation.
 */
#include "tapgame/games/BoosterBehaviour.h"

#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"

namespace tapgame {

PimboBehaviour::Callback BoosterBehaviour::InterrumptingTap() {
    return [this] {
        // Scoring comes first, so a tap counts even without a character or during a running hit.
        Score();
        Pimbo* pimbo = Stack().GetPimbo();
        if (pimbo == nullptr) return;
        PimboAnimatorManager& animator = pimbo->AnimatorManager();
        if (animator.CurrentAnimation() != PimboAnimation::Hit) animator.Hit();
    };
}

} // namespace tapgame

/*
 * Puts a character into the dance when the behaviour joins its stack, and takes it out again on
 * DeActivate. The power-up is held by a plain pointer with a lifetime token beside it, and the
 * token is tested before either call back into the power-up.
 */
#include "tapgame/powerups/DanceBehaviour.h"

#include <algorithm>
#include <utility>

#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"
#include "tapgame/powerups/PowerUpDance.h"

namespace tapgame {

DanceBehaviour::DanceBehaviour(PowerUpDance& a_dancePU, PimboOutfit a_dancingOutfit)
    : m_dancePU(&a_dancePU), m_danceAlive(a_dancePU.GetLifetime().Token()),
      m_dancingOutfit(std::move(a_dancingOutfit)) {}

DanceBehaviour::~DanceBehaviour() = default;

void DanceBehaviour::OnAdd() {
    Pimbo* pimbo = Stack().GetPimbo();
    if (pimbo == nullptr) return;
    pimbo->DressUp(m_dancingOutfit);
    if (PimboAnimatorManager* animator = pimbo->AnimatorManagerOrNull()) animator->Dance(true, pimbo->Object());
}

std::shared_ptr<IPimboBehaviour> DanceBehaviour::CloneOnDuplicate() {
    // Once the dance is gone there is nobody to make a dancer, so the copy gets none.
    if (m_danceAlive.expired()) return nullptr;
    return m_dancePU->NewDancer();
}

void DanceBehaviour::OnPimboDestroyed() {
    if (!m_danceAlive.expired()) m_dancePU->RemoveDancer(*this);
    SetManager(nullptr);
}

void DanceBehaviour::DeActivate() {
    const PimboBehaviourManager* stack = Manager();
    Pimbo* pimbo = stack != nullptr ? stack->GetPimbo() : nullptr;
    if (pimbo == nullptr) return;
    // A character in two dances dances on in the other one's.
    const bool dancesOn =
        std::ranges::any_of(stack->Behaviours(), [this](const std::shared_ptr<IPimboBehaviour>& a_behaviour) {
            // This dancer may still be in the stack, so it must not count itself.
            return a_behaviour.get() != this && dynamic_cast<const DanceBehaviour*>(a_behaviour.get()) != nullptr;
        });
    // Going on would stop the animation and remove the outfit the other dancer still needs.
    if (dancesOn) return;
    if (PimboAnimatorManager* animator = pimbo->AnimatorManagerOrNull()) animator->Dance(false, pimbo->Object());
    pimbo->DressUpMainOutfit();
}

} // namespace tapgame

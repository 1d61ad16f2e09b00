#include "tapgame/pimbo/PimboBehaviour.h"

#include "frame/utils/InvalidOperationError.h"

namespace tapgame {

void PimboBehaviour::DoInterrumptingUpdate() {
    if (const Callback update = InterrumptingUpdate()) update();
}

void PimboBehaviour::DoInterrumptingHit(DamageType /*a_type*/) {
    if (const Callback tap = InterrumptingTap()) tap();
}

PimboBehaviourManager& PimboBehaviour::Stack() const {
    if (m_manager == nullptr) throw frame::InvalidOperationError("PimboBehaviour: the behaviour is in no stack yet");
    return *m_manager;
}

} // namespace tapgame

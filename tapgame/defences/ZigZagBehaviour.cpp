/*
 * Swaps the stack's movement manager for a new one built on that same stack.
 */
#include "tapgame/defences/ZigZagBehaviour.h"

#include "tapgame/defences/ZigZagMovementManager.h"
#include "tapgame/pimbo/PimboBehaviourManager.h"

namespace tapgame {

void ZigZagBehaviour::OnAdd() {
    Stack().SetMovementManager(std::make_unique<ZigZagMovementManager>(Stack()));
}

} // namespace tapgame

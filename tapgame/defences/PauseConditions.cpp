/*
 * Holds a timer by asking its stored conditions afresh at each call.
 */
#include "tapgame/defences/PauseConditions.h"

#include <utility>

namespace tapgame {

void PauseConditions::AddCondition(Condition a_condition) {
    // Calling an empty std::function would throw in Paused.
    if (a_condition) m_conditions.Add(std::move(a_condition));
}

bool PauseConditions::Paused() const {
    for (const Condition& condition : m_conditions.GetList())
        if (condition()) return true;
    return false;
}

} // namespace tapgame

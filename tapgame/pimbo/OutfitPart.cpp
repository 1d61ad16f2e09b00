/*
 * Turns the defence type stored on an accessory into a new defence object.
 */
#include "tapgame/pimbo/OutfitPart.h"

#include "tapgame/defences/DefenseTranslator.h"
#include "tapgame/defences/IDefense.h"

namespace tapgame {

std::unique_ptr<IDefense> OutfitPart::GetDefense() const {
    return DefenseTranslator::Translate(m_type);
}

} // namespace tapgame

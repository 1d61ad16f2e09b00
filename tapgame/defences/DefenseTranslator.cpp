/*
 * Turns a defence id into a newly made defence that the caller owns. The switch keeps no state, so
 * two calls with the same id give two separate objects.
 */
#include "tapgame/defences/DefenseTranslator.h"

#include <stdexcept>
#include <string>

#include "tapgame/defences/Defense.h"
#include "tapgame/defences/DefenseBite.h"
#include "tapgame/defences/DefenseCompoundShield.h"
#include "tapgame/defences/DefenseInk.h"
#include "tapgame/defences/DefenseMatrioshka.h"
#include "tapgame/defences/DefenseReverseCamera.h"
#include "tapgame/defences/DefenseRubberDuck.h"
#include "tapgame/defences/DefenseScaleDown.h"
#include "tapgame/defences/DefenseVelocityUp.h"
#include "tapgame/defences/DefenseZigZag.h"
#include "tapgame/defences/DefenseZombie.h"

namespace tapgame {

std::unique_ptr<IDefense> DefenseTranslator::Translate(DefenseType a_type) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when an id is added. A new id needs its own case, or it ends in the throw below.
    switch (a_type) {
    case DefenseType::None:
        return nullptr;
    case DefenseType::Zombie:
        return std::make_unique<DefenseZombie>();
    case DefenseType::Shrink:
        return std::make_unique<DefenseScaleDown>();
    case DefenseType::Bite:
        return std::make_unique<DefenseBite>();
    case DefenseType::CompoundShield:
        return std::make_unique<DefenseCompoundShield>();
    case DefenseType::SpeedUp:
        return std::make_unique<DefenseVelocityUp>();
    case DefenseType::RubberDuck:
        return std::make_unique<DefenseRubberDuck>();
    case DefenseType::Matrioshka:
        return std::make_unique<DefenseMatrioshka>();
    case DefenseType::Reverse:
        return std::make_unique<DefenseReverseCamera>();
    case DefenseType::Ink:
        return std::make_unique<DefenseInk>();
    case DefenseType::ZigZag:
        return std::make_unique<DefenseZigZag>();
    }
    // An enum over int can hold numbers that have no enumerator: 11 or -1, cast from a number,
    // matches no case and arrives here. The range in the text is written by hand and must follow
    // the enum.
    throw std::out_of_range("DefenseTranslator::Translate: defence id " + std::to_string(static_cast<int>(a_type)) +
                            " is out of the range of valid values (0 to 10). Parameter name: a_type");
}

} // namespace tapgame

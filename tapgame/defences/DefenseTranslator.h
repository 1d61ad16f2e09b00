#pragma once

#include <memory>

#include "tapgame/defences/DefenseType.h"

namespace tapgame {

class IDefense;

// Makes the defence of an id, as an accessory's template names it.
//
//   std::unique_ptr<IDefense> zombie = DefenseTranslator::Translate(DefenseType::Zombie);
//
// Main thread only.
class DefenseTranslator {
public:
    DefenseTranslator() = delete;

    // Null for None, which is no defence at all; a new defence with its defaults for 1 to 10; any other
    // value throws std::out_of_range naming "a_type".
    [[nodiscard]] static std::unique_ptr<IDefense> Translate(DefenseType a_type);
};

} // namespace tapgame

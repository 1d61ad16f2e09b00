#pragma once

#include <optional>

#include "backend/dto/store/StoreItemIdentifier.h"

namespace tapgame {

// The accessories a Pimbo wears into a main game: top, bottom and pet, each possibly empty. The
// navigator hands it to the game's dressing and defence managers.
class PimboOutfit {
public:
    std::optional<backend::StoreItemIdentifier> m_top;
    std::optional<backend::StoreItemIdentifier> m_bottom;
    std::optional<backend::StoreItemIdentifier> m_pet;

    bool operator==(const PimboOutfit&) const = default;
};

} // namespace tapgame

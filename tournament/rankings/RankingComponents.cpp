#include "tournament/rankings/RankingComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tournament/rankings/PublicProfileUIComponent.h"

namespace tournament {

void RegisterRankingComponents() {
    engine::ComponentRegistry::Register<PublicProfileUIComponent>("PublicProfileUIComponent");
}

} // namespace tournament

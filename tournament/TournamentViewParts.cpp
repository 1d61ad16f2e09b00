#include "tournament/TournamentViewParts.h"

#include "engine/core/ComponentRegistry.h"
#include "tournament/results/DailyParticipationPrizeViewpart.h"
#include "tournament/trunk/HandInfo.h"

namespace tournament {

void RegisterTournamentViewParts() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DailyParticipationPrizeViewpart>("DailyParticipationPrizeViewpart");
    ComponentRegistry::Register<TournamentViewParts::HandInfo>("HandInfo");
}

} // namespace tournament

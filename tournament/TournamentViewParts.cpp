/*
 * Puts the tournament's six view parts into the engine's component registry, each under the string
 * by which a template names it. A single call covers all of them and must come before a template
 * naming one is loaded. Each string equals its class name without the namespace.
 */
#include "tournament/TournamentViewParts.h"

#include "engine/core/ComponentRegistry.h"
#include "tournament/results/DailyParticipationPrizeViewpart.h"
#include "tournament/trunk/HandInfo.h"
#include "tournament/trunk/ItemDetailViewpart.h"
#include "tournament/trunk/TrunkEntry.h"
#include "tournament/trunk/TrunkSlot.h"
#include "tournament/trunk/TrunkViewpart.h"

namespace tournament {

void RegisterTournamentViewParts() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<DailyParticipationPrizeViewpart>("DailyParticipationPrizeViewpart");
    ComponentRegistry::Register<TournamentViewParts::HandInfo>("HandInfo");
    ComponentRegistry::Register<TournamentViewParts::ItemDetailViewpart>("ItemDetailViewpart");
    ComponentRegistry::Register<TournamentViewParts::TrunkEntry>("TrunkEntry");
    ComponentRegistry::Register<TournamentViewParts::TrunkSlot>("TrunkSlot");
    ComponentRegistry::Register<TournamentViewParts::TrunkViewpart>("TrunkViewpart");
}

} // namespace tournament

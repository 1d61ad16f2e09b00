/*
 * Enters six ranking widget classes in the engine's component registry, each under a string equal
 * to its class name.
 */
#include "tournament/rankings/RankingComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "tournament/rankings/InfoRetriesSubview.h"
#include "tournament/rankings/PublicProfileUIComponent.h"
#include "tournament/rankings/ZVKFinishedTapElement.h"
#include "tournament/rankings/ZVKMonoPodiumRankingElement.h"
#include "tournament/rankings/ZVKMonoRankingElement.h"
#include "tournament/rankings/ZVKUserNotClassified.h"

namespace tournament {

void RegisterRankingComponents() {
    using engine::ComponentRegistry;
    // The strings are keys of their own, not derived from the types: after renaming a class, keep
    // its string unless the templates that name it change too.
    ComponentRegistry::Register<PublicProfileUIComponent>("PublicProfileUIComponent");
    ComponentRegistry::Register<ZVKMonoRankingElement>("ZVKMonoRankingElement");
    ComponentRegistry::Register<ZVKMonoPodiumRankingElement>("ZVKMonoPodiumRankingElement");
    ComponentRegistry::Register<ZVKUserNotClassified>("ZVKUserNotClassified");
    ComponentRegistry::Register<ZVKFinishedTapElement>("ZVKFinishedTapElement");
    ComponentRegistry::Register<InfoRetriesSubview>("InfoRetriesSubview");
}

} // namespace tournament

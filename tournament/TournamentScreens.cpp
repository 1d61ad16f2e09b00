/*
 * Registers the tournament's component classes with the engine's ComponentRegistry, each under a
 * text name, and then runs the extra setup some of the results code has. It is one function that
 * holds no state of its own.
 */
#include "tournament/TournamentScreens.h"

#include "engine/core/ComponentRegistry.h"
#include "tournament/lobby/TournamentAttackView.h"
#include "tournament/lobby/TournamentDefenseView.h"
#include "tournament/lobby/RewardPanel.h"
#include "tournament/lobby/TournamentIntroView.h"
#include "tournament/rankings/ZVKRankingView.h"
#include "tournament/results/BoxAnimator.h"
#include "tournament/results/FinishedParticipationView.h"
#include "tournament/results/ResultGameAssets.h"
#include "tournament/results/ZVKMonoResultGameAnimation.h"
#include "tournament/results/TicketsBox.h"
#include "tournament/results/ZVKPimboCustom.h"
#include "tournament/results/ZVKResultChestUIComponent.h"
#include "tournament/results/ZVKResultGameView.h"
#include "tournament/results/ZVKResultGameViewOld.h"
#include "tournament/results/ZVKSelectedChestAchievedViewPart.h"

namespace tournament {

// A new tournament component needs its header included above and a line here.
void RegisterTournamentScreens() {
    using engine::ComponentRegistry;
    // The name is separate text, not derived from the type, so renaming a class in C++ leaves its
    // registered name as it was. Data that refers to a component by name depends on that text.
    ComponentRegistry::Register<TournamentAttackView>("TournamentAttackView");
    ComponentRegistry::Register<TournamentIntroView>("TournamentIntroView");
    ComponentRegistry::Register<TournamentDefenseView>("TournamentDefenseView");
    ComponentRegistry::Register<RewardPanel>("RewardPanel");
    ComponentRegistry::Register<FinishedParticipationView>("FinishedParticipationView");
    ComponentRegistry::Register<ZVKRankingView>("ZVKRankingView");
    ComponentRegistry::Register<ZVKResultGameView>("ZVKResultGameView");
    ComponentRegistry::Register<TicketsBox>("TicketsBox");
    ComponentRegistry::Register<BoxAnimator>("BoxAnimator");
    ComponentRegistry::Register<ZVKMonoResultGameAnimation>("ZVKMonoResultGameAnimation");
    ComponentRegistry::Register<ZVKResultGameViewOld>("ZVKResultGameViewOld");
    ComponentRegistry::Register<ZVKResultChestUIComponent>("ZVKResultChestUIComponent");
    ComponentRegistry::Register<ZVKSelectedChestAchievedViewPart>("ZVKSelectedChestAchievedViewPart");
    ComponentRegistry::Register<ZVKPimboCustom>("ZVKPimboCustom");
    // BoxAnimator and ZVKMonoResultGameAnimation also have state behaviours to register, which the
    // Register calls above do not mention.
    BoxAnimator::RegisterStateBehaviours();
    ZVKMonoResultGameAnimation::RegisterStateBehaviours();
    ResultGameAssets::Install();
}

} // namespace tournament

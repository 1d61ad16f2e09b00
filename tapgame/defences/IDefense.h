#pragma once

#include "services/assetbundles/IABPreloadable.h"
#include "tapgame/defences/AccessoryType.h"
#include "tapgame/defences/DefenseType.h"
#include "tapgame/pimbo/ActionList.h"

namespace tapgame {

class IBehaviourGroup;
class MainGameModel;
class PauseConditions;

// One defence of the rival's outfit in a main game: its assets are loaded in the game's query, it is
// initialised with the game, run every frame of play, and restarted when the characters are replaced
// (the end of the game, the Nuke). Defense is its base.
//
//   for (const std::unique_ptr<IDefense>& defense : defenseManager)
//       if (defense) defense->GetPauseConditions().AddCondition([this] { return m_dancing; });
//
// A defence that changes the characters hands a behaviour group to the game through OnChangeBehaviour;
// raising it with no handler does nothing. Main thread only; identity type.
class IDefense : public services::IABPreloadable {
public:
    using ChangeBehaviourCallback = ActionList<IBehaviourGroup&>;

    [[nodiscard]] virtual DefenseType WhatDefense() const = 0;
    // What holds the defence's timer; made empty with the defence, never replaced.
    [[nodiscard]] virtual PauseConditions& GetPauseConditions() = 0;
    // The game adds its handler when it initialises the defence.
    [[nodiscard]] virtual ChangeBehaviourCallback& OnChangeBehaviour() = 0;
    // Once per game, when the game's assets have arrived.
    virtual void Initialize(AccessoryType a_type, MainGameModel& a_mainGameModel) = 0;
    // Every frame of play; does nothing before Initialize.
    virtual void Update() = 0;
    // The characters were destroyed and maybe replaced: set the defence up for the ones to come.
    virtual void KillAndRestart() = 0;
};

} // namespace tapgame

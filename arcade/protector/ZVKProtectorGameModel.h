#pragma once

#include "frame/navigation/INavigator.h"
#include "tapgame/frame/ZVKCommonGameModel.h"

namespace arcade {

// The model of the Protector game: the score only ever grows, by 30 for a can or a holder and by 1 for a
// drop of oil.
//
//   model.IncreaseScore(30);
//
// Main thread only; identity type.
class ZVKProtectorGameModel final : public tapgame::ZVKCommonGameModel {
public:
    using ZVKCommonGameModel::ZVKCommonGameModel;

    [[nodiscard]] tapgame::ZVKMiniGames ArcadeType() const override { return tapgame::ZVKMiniGames::Protector; }
    void IncreaseScore(int a_amount) { Score().SetValue(Score().Value() + a_amount); }
    // Opens the arcade's result screen with the score.
    void EndGame(int a_world) { Navigator().MinigameEnd(a_world, ArcadeType(), Score().Value()); }
};

} // namespace arcade

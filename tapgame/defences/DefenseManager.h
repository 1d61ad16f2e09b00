#pragma once

#include <memory>

#include "tapgame/defences/IDefenseManager.h"

namespace tapgame {

class PimboOutfit;

// The three defences of the outfit the player plays against, run in the order top, bottom, pet.
//
//   DefenseManager manager(opponentOutfit);   // each worn accessory's defence; none for an empty slot
//   manager.Initialize(model);                // every defence's behaviour changes reach the characters
//
// It owns its defences for the life of the game screen. Main thread only; identity type.
class DefenseManager final : public IDefenseManager {
public:
    // The defence each present accessory carries; an absent one, one that carries None, and one whose
    // defence id the game does not know (with a warning) leave their slot empty.
    explicit DefenseManager(const PimboOutfit& a_outfit);
    // The slots hold the given defences.
    DefenseManager(std::unique_ptr<IDefense> a_topDefense, std::unique_ptr<IDefense> a_bottomDefense,
                   std::unique_ptr<IDefense> a_petDefense);
    ~DefenseManager() override;

    services::AssetBundleQuery& PreloadNeededAssets(services::AssetBundleQuery& a_query) override;
    void Initialize(MainGameModel& a_mainGameModel) override;
    void Update() override;
    [[nodiscard]] const Slots& Defenses() const override { return m_defenses; }

private:
    Slots m_defenses{};
};

} // namespace tapgame

#pragma once

#include <memory>

#include "frame/mvvm/ZVKViewPartModel.h"
#include "tapgame/pimbo/ActionList.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace services {
class IARManager;
}

namespace tapgame {

class IDressingManager;
class Pimbo;
class TapperModel;

// The model of the character view part: where its outfits come from, the AR rig of its game, and the
// callbacks through which a game removes or places it. A game character's model runs its behaviour
// stack (MainGamePimboModel); the other screens' only dresses it (OffGamePimboModel).
//
// Main thread only; identity type, shared by the view part and whoever made it.
class PimboModel : public frame::ZVKViewPartModel {
public:
    // Both may be null: a character without outfits, or outside the games.
    PimboModel(IDressingManager* a_dressingManager, services::IARManager* a_arManager)
        : m_dressingManager(a_dressingManager), m_arManager(a_arManager) {}

    // Callbacks --------------------------------------------------------------------------------------------
    // Raised by a game to remove the character; the view part adds its object's destruction at start.
    [[nodiscard]] ActionList<>& DestroySceneObject() noexcept { return m_destroySceneObject; }
    // The view part adds its OnMoveTo at start; nothing in the game raises it.
    [[nodiscard]] ActionList<const SphericalMovement&, bool>& MoveTo() noexcept { return m_moveTo; }

    // Services ---------------------------------------------------------------------------------------------
    [[nodiscard]] IDressingManager* DressingManager() const noexcept { return m_dressingManager; }
    [[nodiscard]] services::IARManager* ARManager() const noexcept { return m_arManager; }
    // The game the character belongs to; null outside the games and once the game's model is gone.
    [[nodiscard]] TapperModel* GetTapperModel() const;

    // The view part's steps ---------------------------------------------------------------------------------
    virtual void Start(Pimbo& a_pimbo) = 0;
    virtual void Update() = 0;
    virtual void DrawGizmos() = 0;

protected:
    void SetTapperModel(TapperModel& a_tapperModel);

private:
    ActionList<> m_destroySceneObject{};
    ActionList<const SphericalMovement&, bool> m_moveTo{};
    IDressingManager* m_dressingManager;
    services::IARManager* m_arManager;
    TapperModel* m_tapperModel{};
    std::weak_ptr<const void> m_tapperModelAlive{};
};

// The character of a screen outside the games: dressed, nothing more.
class OffGamePimboModel final : public PimboModel {
public:
    explicit OffGamePimboModel(IDressingManager* a_dressingManager) : PimboModel(a_dressingManager, nullptr) {}

    void Start(Pimbo& /*a_pimbo*/) override {}
    void Update() override {}
    void DrawGizmos() override {}
};

} // namespace tapgame

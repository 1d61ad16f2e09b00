/*
 * Connects a game character's collider, its behaviour stack and the game. Construction registers
 * the collider as a hittable object whose hits run through OnHit into the stack, and passes the
 * stack's scores on to this model's own subscribers. The view part then drives the stack through
 * Start and Update.
 */
#include "tapgame/pimbo/MainGamePimboModel.h"

#include <utility>

#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "services/ar/IARManager.h"
#include "tapgame/frame/InteractuableObject.h"
#include "tapgame/frame/TapperModel.h"

namespace tapgame {

MainGamePimboModel::MainGamePimboModel(services::IARManager& a_arARManager, IDressingManager* a_dressingManager,
                                       const std::shared_ptr<InteractuableList>& a_interactuableList,
                                       engine::Collider& a_collider, TapperModel& a_tapperModel)
    : PimboModel(a_dressingManager, &a_arARManager), m_transform(a_collider.GetTransform()),
      m_behaviourManager(a_arARManager.GetCamera()) {
    SetTapperModel(a_tapperModel);
    // The hit function lives no longer than this model: disposing the model takes the object out.
    InteractuableObject::Create(
        a_interactuableList, [this](DamageType a_type) { return OnHit(a_type); }, a_collider, Disposables());
    // Bound to the model's lifetime because the callback captures this.
    m_behaviourManager.AddOnScore(engine::BindToLifetime(GetLifetime(), [this] { m_onScore(); }));
}

MainGamePimboModel::~MainGamePimboModel() = default;

void MainGamePimboModel::Start(Pimbo& a_pimbo) {
    m_behaviourManager.Initialize(a_pimbo);
}

void MainGamePimboModel::Update() {
    m_behaviourManager.Update();
}

void MainGamePimboModel::AddBehaviour(std::shared_ptr<IPimboBehaviour> a_behaviour) {
    m_behaviourManager.Add(std::move(a_behaviour));
}

bool MainGamePimboModel::OnHit(DamageType a_regular) {
    // The switch covers hits alone: Update keeps stepping the stack while taps are off. True means
    // the stack was given the hit, not that a point was scored.
    if (!m_canTap) return false;
    m_behaviourManager.OnHit(a_regular);
    return true;
}

void MainGamePimboModel::UniqueDisposing() {
    // Behaviours release what they made before the subscribers hear that the character is going.
    m_behaviourManager.OnPimboDestroyed();
    m_onDisposing(*this);
}

} // namespace tapgame

/*
 * Switches the panel between its spinner and its counters as the model's list changes. Each
 * present list makes the panel model build two new counter models, which are handed to the counter
 * views, so earlier selections are not carried over.
 */
#include "tapgame/powerups/ZVKSelectPowerUpsViewpart.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "frame/reactive/Listener.h"
#include "frame/reactive/ZVKReactivePropertyExtensions.h"
#include "tapgame/powerups/ZVKItemSelectPowerUpViewPart.h"

namespace tapgame {

void ZVKSelectPowerUpsViewpart::OnConstruct() {
    // Notifying on subscribe draws the state the model already holds, so a list set before the
    // panel was constructed is not missed.
    frame::ZVKReactivePropertyExtensions::AddTo(
        Model().PowerUps().Subscribe(
            frame::Listener<ZVKSelectPowerUpsViewpartModel::PowerUpList>::Bind<&ZVKSelectPowerUpsViewpart::OnPowerUps>(
                *this),
            frame::NotifyOnSubscribe::Yes),
        Disposables());
}

void ZVKSelectPowerUpsViewpart::OnPowerUps(const ZVKSelectPowerUpsViewpartModel::PowerUpList& a_powerUps) {
    engine::SceneObject* content = m_content.Get();
    engine::SceneObject* spinner = m_spinner ? &m_spinner->Object() : nullptr;
    // Only an absent list means waiting. A present but empty one goes on to show both counters,
    // without items and therefore unusable.
    if (!a_powerUps) {
        if (spinner != nullptr) spinner->SetActive(true);
        if (content != nullptr) content->SetActive(false);
        return;
    }
    // Constructed before the content shows, so that the counters find their models when enabled.
    if (ZVKItemSelectPowerUpViewPart* frosty = m_frosty.Get()) frosty->Construct(Model().FrostyLogic());
    if (ZVKItemSelectPowerUpViewPart* silver = m_silver.Get()) silver->Construct(Model().SilverLogic());
    if (spinner != nullptr) spinner->SetActive(false);
    if (content != nullptr) content->SetActive(true);
}

} // namespace tapgame

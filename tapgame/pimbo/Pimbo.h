#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/Transform.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector3.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "tapgame/pimbo/OutfitPart.h"
#include "tapgame/pimbo/PimboAnimatorManager.h"
#include "tapgame/pimbo/PimboModel.h"

namespace engine {
class Collider;
class Random;
} // namespace engine

namespace tapgame {

class PimboOutfit;
class SphericalMovement;

// The character: the view part on the character template, with its body pieces, animator, collider,
// accessory anchors, tap effects and tap sound. Every screen that shows a Pimbo instantiates the template
// and constructs the part with a model: a game character's runs its behaviour stack, the others' only
// dress it.
//
//   Pimbo& pimbo = *engine::Instantiate(pimboTemplate, &screen).GetComponent<Pimbo>();
//   pimbo.Construct(std::make_shared<OffGamePimboModel>(&dressing));
//   pimbo.DressUp(outfit);                   // exactly this outfit; DressUpAdditive keeps the rest
//
// Its first run makes the animator wrapper, binds the model's callbacks, puts on the main outfit and
// starts the model; every frame it sets the animator's speed to the game's slowdown and steps the model.
// Destroying it disposes it, then its model. Main thread only.
class Pimbo final : public engine::CopyableComponent<Pimbo, frame::ZVKViewPart<PimboModel>> {
public:
    // How many tap effects in a row may be common at most: the tenth is always special.
    static constexpr int SPECIAL_DRAW = 10;
    // Seconds a tap effect lives.
    static constexpr double TAP_PARTICLE_SECONDS = 2.0;

    // Draws come from the app's shared random source unless given.
    Pimbo();
    explicit Pimbo(engine::Random& a_random);
    Pimbo(const Pimbo& a_other);
    ~Pimbo() override;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("m_animator", &Pimbo::m_animator), Field("m_particlesTap", &Pimbo::m_particlesTap),
            Field("m_tapSound", &Pimbo::m_tapSound), Field("m_originalTop", &Pimbo::m_originalTop),
            Field("m_originalEars", &Pimbo::m_originalEars), Field("m_originalEyes", &Pimbo::m_originalEyes),
            Field("m_originalMouth", &Pimbo::m_originalMouth), Field("m_originalBottom", &Pimbo::m_originalBottom),
            Field("m_petAnchor", &Pimbo::m_petAnchor));
    }

    // Play --------------------------------------------------------------------------------------------------
    // The collider on the part's own object, looked up once; null when it has none.
    [[nodiscard]] engine::Collider* Collider();
    // A tap effect at the character: the common one, or after k common ones in a row a special one with
    // probability (k + 1) / 10, always at the tenth. With a single effect every tap takes the common one.
    void EmitTapParticle();
    // The tap sound through the game's sound pool, at a volume and pitch drawn from 0.9 to 1.1.
    void PlayRegularTapSound();
    // Places the character at the target at once when immediate; otherwise nothing.
    void OnMoveTo(const SphericalMovement& a_target, bool a_inmediate);

    // Dressing ----------------------------------------------------------------------------------------------
    // Wears exactly the outfit: a slot the outfit leaves empty is undressed. A locked worn piece stays.
    void DressUp(const PimboOutfit& a_outfit);
    // Puts on the outfit's pieces over what is worn: a slot the outfit leaves empty keeps its piece.
    void DressUpAdditive(const PimboOutfit& a_outfit);
    // The dressing manager's main outfit, when the model has a manager with one.
    void DressUpMainOutfit();
    // The pieces worn now; null when bare.
    [[nodiscard]] OutfitTop* ActualTop() const noexcept { return m_actualTop.Get(); }
    [[nodiscard]] OutfitBottom* ActualBottom() const noexcept { return m_actualBottom.Get(); }
    [[nodiscard]] OutfitPet* ActualPet() const noexcept { return m_actualPet.Get(); }
    [[nodiscard]] engine::Transform* PetAnchor() const noexcept { return m_petAnchor.Get(); }

    // Reading -----------------------------------------------------------------------------------------------
    // Throws InvalidOperationError before the first run; the other form answers null then.
    [[nodiscard]] PimboAnimatorManager& AnimatorManager() const;
    [[nodiscard]] PimboAnimatorManager* AnimatorManagerOrNull() const noexcept { return m_animatorManager.get(); }
    [[nodiscard]] engine::Animator* Animator() const noexcept { return m_animator.Get(); }
    // Common tap effects in a row since the last special one.
    [[nodiscard]] int TapCount() const noexcept { return m_tapCount; }
    // Null before Construct.
    [[nodiscard]] PimboModel* GetModel() const noexcept { return HasModel() ? &Model() : nullptr; }

protected:
    void OnFirstRun() override;
    void OnFrame() override;

private:
    enum class EmptySlots { Undress, Keep };

    void Dress(const PimboOutfit& a_outfit, EmptySlots a_emptySlots);
    void DressTop(const PimboOutfit& a_outfit, EmptySlots a_emptySlots);
    void DressBottom(const PimboOutfit& a_outfit, EmptySlots a_emptySlots);
    void DressPet(const PimboOutfit& a_outfit, EmptySlots a_emptySlots);
    // Where a worn piece goes: the parent of the bare piece it sits by, or the character itself.
    [[nodiscard]] engine::SceneObject& ParentOf(const engine::Ref<engine::SceneObject>& a_barePiece) const;
    [[nodiscard]] int DrawTapParticle();

    engine::Random* m_random;
    engine::Ref<engine::Animator> m_animator{};
    std::vector<engine::TemplateRef> m_particlesTap{};
    engine::AssetRef<engine::AudioClip> m_tapSound{};
    engine::Ref<engine::SceneObject> m_originalTop{};
    engine::Ref<engine::SceneObject> m_originalEars{};
    engine::Ref<engine::SceneObject> m_originalEyes{};
    engine::Ref<engine::SceneObject> m_originalMouth{};
    engine::Ref<engine::SceneObject> m_originalBottom{};
    engine::Ref<engine::Transform> m_petAnchor{};
    int m_tapCount{};
    // The flip the tap effects take in an AR game, decided when the character starts.
    engine::Vector3 m_particleFlip{};
    bool m_flipParticles{};
    std::unique_ptr<PimboAnimatorManager> m_animatorManager{};
    engine::Ref<engine::Collider> m_collider{};
    bool m_colliderLookedUp{};
    engine::Ref<OutfitTop> m_actualTop{};
    engine::Ref<OutfitBottom> m_actualBottom{};
    engine::Ref<OutfitPet> m_actualPet{};
};

} // namespace tapgame

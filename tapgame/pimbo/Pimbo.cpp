/*
 * Runs the character on screen: start-up, frame steps, tap effects and sound, and dressing. The
 * first run wraps the animator, connects the model's callbacks, puts on the main outfit and then
 * starts the model, which from then on is stepped from OnFrame. The dressing calls meet in Dress,
 * which treats top, bottom and pet separately: each slot shows or hides its bare pieces, removes
 * the worn piece and instantiates the new one. A locked piece makes its slot skip all of that.
 */
#include "tapgame/pimbo/Pimbo.h"

#include <cstddef>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "frame/ui/OptionalControls.h"
#include "frame/utils/InvalidOperationError.h"
#include "tapgame/frame/TapperModel.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/games/ParticleFlipper.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/pimbo/SphericalMovement.h"

namespace tapgame {
namespace {

constexpr float MIN_TAP_SOUND_DRAW = 0.9f;
constexpr float MAX_TAP_SOUND_DRAW = 1.1f;

// Takes a worn piece off: hidden at once, destroyed at the end of the frame.
template <typename Part> void DestroyPart(engine::Ref<Part>& a_part) {
    // The reference may be empty already, either because nothing was worn or because the piece is
    // gone.
    if (Part* part = a_part.Get()) {
        part->Object().SetActive(false);
        engine::Destroy(part->Object());
    }
    // Cleared now, not when the object goes at the end of the frame, so ActualTop and its siblings
    // stop answering the outgoing piece at once.
    a_part = nullptr;
}

// An empty slot counts as unlocked, so a bare character can be dressed.
template <typename Part> bool IsLocked(const engine::Ref<Part>& a_worn) {
    const Part* worn = a_worn.Get();
    return worn != nullptr && worn->Locked();
}

} // namespace

Pimbo::Pimbo() : Pimbo(engine::Random::Shared()) {}

// The source is held by pointer and handed on to copies, so it must outlive this character and
// those copied from it.
Pimbo::Pimbo(engine::Random& a_random) : m_random(&a_random) {}

// A copy is a new character: the template's fields, none of the run's state.
Pimbo::Pimbo(const Pimbo& a_other)
    : CopyableComponent(a_other), m_random(a_other.m_random), m_animator(a_other.m_animator),
      m_particlesTap(a_other.m_particlesTap), m_tapSound(a_other.m_tapSound), m_originalTop(a_other.m_originalTop),
      m_originalEars(a_other.m_originalEars), m_originalEyes(a_other.m_originalEyes),
      m_originalMouth(a_other.m_originalMouth), m_originalBottom(a_other.m_originalBottom),
      m_petAnchor(a_other.m_petAnchor) {}

Pimbo::~Pimbo() = default;

engine::Collider* Pimbo::Collider() {
    // The flag is kept apart from the reference so that a failed lookup is remembered too: a
    // collider added after the first call is not found.
    if (!m_colliderLookedUp) {
        m_collider = Object().GetComponent<engine::Collider>();
        m_colliderLookedUp = true;
    }
    return m_collider.Get();
}

PimboAnimatorManager& Pimbo::AnimatorManager() const {
    if (!m_animatorManager)
        throw frame::InvalidOperationError("Pimbo: the animator is wrapped when the character starts");
    return *m_animatorManager;
}

void Pimbo::OnFirstRun() {
    // Made before the model check, so AnimatorManager works even on a character that starts
    // without a model.
    m_animatorManager = std::make_unique<PimboAnimatorManager>(m_animator.Get());
    if (!HasModel()) {
        engine::Log::Warning("Pimbo '" + Object().Name() +
                             "' started without a model; construct it before its first frame");
        return;
    }
    PimboModel& model = Model();
    // The callback captures this, and the model is shared and may outlive the part, hence the
    // lifetime binding. The next callback holds a reference to the scene object instead and needs
    // none.
    model.MoveTo().Add(engine::BindToLifetime(
        GetLifetime(), [this](const SphericalMovement& a_target, bool a_now) { OnMoveTo(a_target, a_now); }));
    model.DestroySceneObject().Add([object = engine::Ref<engine::SceneObject>(Object())] { engine::Destroy(object); });
    // Dressing comes before Start, so the model receives a character that already wears its
    // outfit.
    DressUpMainOutfit();
    model.Start(*this);
    // The effect templates are shared; the flip the rig asks for now is given to every copy made.
    if (const services::IARManager* arManager = model.ARManager()) {
        m_particleFlip = ParticleFlipper::FlipFor(*arManager);
        m_flipParticles = true;
    }
}

void Pimbo::OnFrame() {
    // Set anew each frame, with or without a model, so an animator speed set elsewhere does not
    // last.
    if (engine::Animator* animator = m_animator.Get()) animator->SetSpeed(MainGameModel::SlowdownSpeed());
    if (HasModel()) Model().Update();
}

int Pimbo::DrawTapParticle() {
    // The draw is 0 to 9 and is compared with the run of common effects. With m_tapCount at 3,
    // draws 4 to 9 give another common one and raise the count to 4, while 0 to 3 give a special
    // one. At 9 no draw is higher, so the run ends there.
    const int draw = m_random->Range(0, SPECIAL_DRAW);
    // With one effect there is no special one to draw: the common one serves and the run starts again.
    if (m_tapCount < draw || m_particlesTap.size() < 2) {
        m_tapCount = m_tapCount < draw ? m_tapCount + 1 : 0;
        return 0;
    }
    m_tapCount = 0;
    // Index 0 is the common effect and is left out: with three effects the draw gives 1 or 2.
    return m_random->Range(1, static_cast<int>(m_particlesTap.size()));
}

void Pimbo::EmitTapParticle() {
    if (m_particlesTap.empty()) return;
    const engine::TemplateRef& effect = m_particlesTap[static_cast<std::size_t>(DrawTapParticle())];
    // An unset entry shows nothing, though the draw has already changed m_tapCount.
    if (!effect) return;
    // The copy goes under the character's parent, not the character, so it stays where the tap
    // happened when the character moves on.
    engine::SceneObject& copy = engine::Instantiate(effect, Object().Parent());
    copy.GetTransform().SetPositionAndRotation(GetTransform().Position(), engine::Quaternion::Identity());
    if (m_flipParticles)
        if (ParticleFlipper* flipper = copy.GetComponent<ParticleFlipper>()) flipper->Apply(m_particleFlip);
    engine::Destroy(copy, TAP_PARTICLE_SECONDS);
}

void Pimbo::PlayRegularTapSound() {
    // Without a model or a game there is no sound pool to play through, and the tap stays silent.
    TapperModel* game = HasModel() ? Model().GetTapperModel() : nullptr;
    if (game == nullptr) return;
    engine::AudioSource* source = game->PlaySound()(m_tapSound.Shared());
    if (source == nullptr) return;
    // Volume and pitch are drawn separately, so they vary independently of each other.
    source->SetVolume(m_random->Range(MIN_TAP_SOUND_DRAW, MAX_TAP_SOUND_DRAW));
    source->SetPitch(m_random->Range(MIN_TAP_SOUND_DRAW, MAX_TAP_SOUND_DRAW));
}

void Pimbo::OnMoveTo(const SphericalMovement& a_target, bool a_inmediate) {
    if (a_inmediate) GetTransform().SetPosition(a_target.Position());
}

void Pimbo::DressUp(const PimboOutfit& a_outfit) {
    Dress(a_outfit, EmptySlots::Undress);
}

void Pimbo::DressUpAdditive(const PimboOutfit& a_outfit) {
    Dress(a_outfit, EmptySlots::Keep);
}

void Pimbo::DressUpMainOutfit() {
    const IDressingManager* dressing = HasModel() ? Model().DressingManager() : nullptr;
    if (dressing == nullptr) return;
    if (const PimboOutfit* outfit = dressing->MainOutfit()) DressUp(*outfit);
}

void Pimbo::Dress(const PimboOutfit& a_outfit, EmptySlots a_emptySlots) {
    // The slots do not depend on each other: a locked top leaves the bottom and pet free to
    // change.
    DressTop(a_outfit, a_emptySlots);
    DressBottom(a_outfit, a_emptySlots);
    DressPet(a_outfit, a_emptySlots);
}

engine::SceneObject& Pimbo::ParentOf(const engine::Ref<engine::SceneObject>& a_barePiece) const {
    // Worn pieces go beside the bare piece, not under it, because hiding the bare piece would hide
    // its children too.
    const engine::SceneObject* piece = a_barePiece.Get();
    engine::SceneObject* parent = piece != nullptr ? piece->Parent() : nullptr;
    return parent != nullptr ? *parent : Object();
}

void Pimbo::DressTop(const PimboOutfit& a_outfit, EmptySlots a_emptySlots) {
    const OutfitAsset<OutfitTop>& top = a_outfit.Top();
    // Leaving before the bare pieces are touched keeps them in step with the worn top. The lock is
    // tested first and holds even when empty slots are to be undressed.
    if (IsLocked(m_actualTop) || (!top && a_emptySlots == EmptySlots::Keep)) return;
    // With no top, all three bare pieces return. A hat with custom ears keeps the bare top, hides
    // the bare ears and leaves the eyes to CustomEyes; a TopHalf hides the bare top.
    frame::SetShown(m_originalTop, !top || top->HatType() == OutfitTop::Type::Hat);
    frame::SetShown(m_originalEars, !top || !top->CustomEars());
    frame::SetShown(m_originalEyes, !top || !top->CustomEyes());
    // The old piece must go before the new one is stored, since DestroyPart acts on whatever the
    // reference holds and then clears it.
    DestroyPart(m_actualTop);
    if (top) m_actualTop = top.Instantiate(ParentOf(m_originalTop));
}

void Pimbo::DressBottom(const PimboOutfit& a_outfit, EmptySlots a_emptySlots) {
    const OutfitAsset<OutfitBottom>& bottom = a_outfit.Bottom();
    if (IsLocked(m_actualBottom) || (!bottom && a_emptySlots == EmptySlots::Keep)) return;
    frame::SetShown(m_originalBottom, !bottom || !bottom->CustomBottom());
    // The mouth belongs to the bottom slot: a bottom with CustomBottom but not CustomMouth hides
    // the bare bottom and leaves the bare mouth showing.
    frame::SetShown(m_originalMouth, !bottom || !bottom->CustomMouth());
    DestroyPart(m_actualBottom);
    if (bottom) m_actualBottom = bottom.Instantiate(ParentOf(m_originalBottom));
}

void Pimbo::DressPet(const PimboOutfit& a_outfit, EmptySlots a_emptySlots) {
    const OutfitAsset<OutfitPet>& pet = a_outfit.Pet();
    if (IsLocked(m_actualPet) || (!pet && a_emptySlots == EmptySlots::Keep)) return;
    DestroyPart(m_actualPet);
    // A pet covers no bare piece, so undressing the slot ends once the old pet is removed.
    if (!pet) return;
    engine::Transform* anchor = m_petAnchor.Get();
    // Without an anchor the pet hangs from the character's own object.
    m_actualPet = pet.Instantiate(anchor != nullptr ? anchor->Object() : Object());
}

} // namespace tapgame

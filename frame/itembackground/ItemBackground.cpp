/*
 * Runs an item backdrop's entrance: on first run it plays a random sound if the model allows it,
 * then builds the effect object for its type and starts it. The effect calls back into the
 * backdrop for its images, tween engine and random source, and registers its tweens and sequences
 * there. Those handles gather in one list, which disposal kills and empties, so that nothing keeps
 * writing to objects that are going away. The wait before a loaded sound goes through the same
 * list.
 */
#include "frame/itembackground/ItemBackground.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenLiveness.h"
#include "engine/ui/Image.h"
#include "frame/itembackground/ItemBackgroundEffects.h"
#include "frame/utils/ZVKListExtensions.h"

namespace frame {
namespace {

// Wait between a loaded clip's arrival and its playback; a clip set directly on the entry plays
// without it.
constexpr float SOUND_DELAY_SECONDS = 0.1f;

} // namespace

ItemBackground::ItemBackground(engine::tween::TweenEngine& a_tweens, engine::Random& a_random)
    : m_tweens(&a_tweens), m_random(&a_random) {}

// A copy is a backdrop of its own: the template's settings, no effect and no tweens yet.
ItemBackground::ItemBackground(const ItemBackground& a_other)
    : CopyableComponent(a_other), intensity(a_other.intensity), m_textColor(a_other.m_textColor),
      m_arrowColor(a_other.m_arrowColor), m_priceColor(a_other.m_priceColor), m_type(a_other.m_type),
      m_audioEntries(a_other.m_audioEntries), m_tweens(a_other.m_tweens), m_random(a_other.m_random) {}

void ItemBackground::SetColors(engine::Color a_text, engine::Color a_arrow, engine::Color a_price) {
    m_textColor = a_text;
    m_arrowColor = a_arrow;
    m_priceColor = a_price;
}

// The child search can also return the backdrop's own image, which is dropped here so that effects
// move the pictures on the backdrop and not the backdrop itself.
std::vector<engine::ui::Image*> ItemBackground::EffectImages() const {
    std::vector<engine::ui::Image*> images = Object().GetComponentsInChildren<engine::ui::Image>();
    std::erase_if(images, [this](const engine::ui::Image* a_image) { return &a_image->Object() == &Object(); });
    return images;
}

std::vector<engine::ui::Image*> ItemBackground::ShuffledEffectImages() const {
    std::vector<engine::ui::Image*> images = EffectImages();
    // Fisher-Yates from the back: with four images i runs 4, 3, 2, and each round swaps slot i - 1
    // with a drawn slot from 0 to i - 1. The integer Range has to leave out its upper end, since j
    // = i in the first round would index past the vector. Lists of zero or one image skip the
    // loop.
    for (std::size_t i = images.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(m_random->Range(0, static_cast<int>(i)));
        std::swap(images[i - 1], images[j]);
    }
    return images;
}

engine::tween::Sequence ItemBackground::OwnedSequence() {
    engine::tween::Sequence sequence = m_tweens->NewSequence();
    sequence.SetLiveness(engine::TweenLiveness(*this));
    // Stored while still empty: callers append through the returned handle, so both handles must
    // name the same sequence for the kill at disposal to reach what they add.
    m_owned.emplace_back(sequence);
    return sequence;
}

engine::tween::Tween ItemBackground::Own(engine::tween::Tween a_tween) {
    m_owned.push_back(a_tween);
    return a_tween;
}

// The emptiness check belongs to PlaySound, which picks an entry without checking. MakeEffect is
// called here alone, so a type or intensity set later does not change an effect already started.
void ItemBackground::OnFirstRun() {
    if (!m_audioEntries.empty() && Model().PlaySound()) PlaySound();
    m_effect = MakeEffect();
    if (m_effect) m_effect->Start(*this);
}

void ItemBackground::UniqueDisposing() {
    for (const engine::tween::Tween& tween : m_owned)
        tween.Kill();
    m_owned.clear();
}

// Volume and pitch are drawn before the clip is looked at, so the direct and the loaded path both
// use them. An entry's own clip wins over its clip name.
void ItemBackground::PlaySound() {
    const AudioEntry& entry = ZVKListExtensions::RandomElement(m_audioEntries);
    auto& source = Object().AddComponent<engine::AudioSource>();
    source.SetVolume(entry.Volume(*m_random));
    source.SetPitch(entry.Pitch(*m_random));
    if (entry.Clip()) {
        source.SetClip(entry.Clip());
        source.Play();
        return;
    }
    engine::Ref<engine::AudioSource> sourceRef(source);
    // The clip arrives later: the backdrop may be gone by then, and the short wait after it is the
    // backdrop's own, so neither plays into a destroyed object.
    Model().LoadAudio(
        entry.ClipName(),
        engine::BindToLifetime(GetLifetime(), [this, sourceRef](std::shared_ptr<const engine::AudioClip> a_clip) {
            OwnedSequence().AppendInterval(SOUND_DELAY_SECONDS).AppendCallback([sourceRef, a_clip] {
                // The audio source can go while the backdrop lives on, so it is checked again when
                // the wait ends.
                if (!sourceRef) return;
                sourceRef->SetClip(a_clip);
                sourceRef->Play();
            });
        }));
}

std::unique_ptr<IItemBackgroundEffect> ItemBackground::MakeEffect() const {
    switch (m_type) {
    case ItemBackgroundType::None:
        return nullptr;
    case ItemBackgroundType::SlideIn:
        return std::make_unique<SlideInItemBackgroundEffect>();
    case ItemBackgroundType::SlideInSequencial:
        return std::make_unique<SlideInSequencialItemBackgroundEffect>();
    case ItemBackgroundType::PopUp:
        return std::make_unique<PopUpBackgroundEffect>(intensity);
    case ItemBackgroundType::RotateIn:
        return std::make_unique<RotateInBackgroundEffect>();
    case ItemBackgroundType::SpinIn:
        return std::make_unique<SpinInBackgroundEffect>();
    case ItemBackgroundType::Firework:
        return std::make_unique<FireworkBackgroundEffect>();
    case ItemBackgroundType::Jewell:
        return std::make_unique<JewellBackgroundEffect>();
    case ItemBackgroundType::Shake:
        return std::make_unique<ShakeBackgroundEffect>();
    case ItemBackgroundType::WindFadeIn:
        return std::make_unique<WindFadeInBackgroundEffect>();
    case ItemBackgroundType::ZigZag:
        return std::make_unique<ZigZagBackgroundEffect>();
    }
    // Reached when m_type holds a number that is no enumerator, such as 11. None is not an error:
    // it returns null and OnFirstRun starts nothing.
    throw std::out_of_range("ItemBackground: effect type " + std::to_string(static_cast<int>(m_type)) +
                            " is outside 0..10");
}

} // namespace frame

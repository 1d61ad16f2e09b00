/*
 * Rotates a tile through its photo slots on a timer and fades between them. SetImageCount has to
 * come first, since it sizes the slots that AddImage and BrokenImage fill. Both a timer change and
 * an arrival for the shown slot go through UpdateImage, whose fade swaps the sprite halfway.
 */
#include "store/merchandise/MerchandisingEntry.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/UiTweens.h"

namespace store {

// A copy is a new tile: no photos and no fade of the original.
MerchandisingEntry::MerchandisingEntry(const MerchandisingEntry& a_other)
    : CopyableComponent(a_other), m_button(a_other.m_button), m_image(a_other.m_image), m_spinner(a_other.m_spinner),
      m_brokenImage(a_other.m_brokenImage) {}

void MerchandisingEntry::SetImageCount(std::size_t a_count) {
    m_images.assign(a_count, nullptr);
    m_index = 0;
    CalculateNextTime();
    if (a_count == 0) {
        if (engine::ui::Image* image = m_image.Get()) image->SetSprite(m_brokenImage.Shared());
        ShowSpinner(false);
    }
}

void MerchandisingEntry::CalculateNextTime() {
    m_lastChange = engine::Time::TimeSinceStart();
    // The + 1 lets MAX_HALF_INTERVAL itself be drawn, as the upper bound is excluded.
    m_timeToNextChange = 2 * engine::Random::Shared().Range(MIN_HALF_INTERVAL, MAX_HALF_INTERVAL + 1);
}

void MerchandisingEntry::AddImage(std::size_t a_slot, std::shared_ptr<engine::Sprite> a_sprite) {
    if (a_slot >= m_images.size()) return;
    m_images[a_slot] = std::move(a_sprite);
    // A photo for another slot is only stored; it appears when the rotation reaches it.
    if (a_slot == m_index) UpdateImage();
}

void MerchandisingEntry::BrokenImage(std::size_t a_slot) {
    AddImage(a_slot, m_brokenImage.Shared());
}

void MerchandisingEntry::UpdateImage() {
    engine::ui::Image* image = m_image.Get();
    if (image == nullptr) return;
    // Stops a fade still running, so that two sequences do not drive the same image's alpha.
    if (m_sequence.IsActive()) m_sequence.Kill();
    engine::tween::TweenEngine& tweens = engine::tween::TweenEngine::Shared();
    m_sequence = tweens.NewSequence()
                     .Append(engine::tween::Fade(tweens, *image, 0.0f, FADE_SECONDS))
                     .AppendCallback([this] { ShowSlot(); })
                     .Append(engine::tween::Fade(tweens, *image, 1.0f, FADE_SECONDS))
                     .SetLiveness(GetLifetime().Token());
}

void MerchandisingEntry::ShowSlot() {
    engine::ui::Image* image = m_image.Get();
    // The slot is read in mid-fade, when the count may have changed: after SetImageCount(0) this
    // returns and leaves the broken-image sprite alone.
    if (image == nullptr || m_index >= m_images.size()) return;
    image->SetSprite(m_images[m_index]);
    ShowSpinner(m_images[m_index] == nullptr);
}

void MerchandisingEntry::ShowSpinner(bool a_shown) const {
    if (engine::SceneObject* spinner = m_spinner.Get()) spinner->SetActive(a_shown);
}

void MerchandisingEntry::OnFrame() {
    if (m_images.empty() || engine::Time::TimeSinceStart() < m_lastChange + static_cast<float>(m_timeToNextChange))
        return;
    // Restarted before the fade, so the interval includes its two seconds.
    CalculateNextTime();
    // Wraps round: with three photos, slot 2 is followed by 0. A single photo fades into itself.
    m_index = (m_index + 1) % m_images.size();
    UpdateImage();
}

void MerchandisingEntry::OnDestroy() {
    if (m_sequence.IsActive()) m_sequence.Kill();
}

} // namespace store

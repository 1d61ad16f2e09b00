/*
 * Steps through the introduction with a single counter, m_currentPage, which names the page to
 * draw next and not the one on screen. The first run draws page 0, and each button press calls the
 * same RefreshView, which fills the widgets from the parallel lists and advances the counter.
 */
#include "home/widgets/GameIntroductionUIComponent.h"

#include "engine/core/Delegate.h"
#include "engine/core/Objects.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace home {
namespace {

void WriteKey(engine::ui::Label* a_label, const std::string* a_key) {
    if (a_label != nullptr && a_key != nullptr) a_label->SetText(frame::ZVKLocalizationService::GetTextByKey(*a_key));
}

// A null sprite is skipped, so the image keeps the one from the page before.
void ShowSprite(engine::ui::Image* a_image, std::shared_ptr<engine::Sprite> a_sprite) {
    if (a_image != nullptr && a_sprite) a_image->SetSprite(std::move(a_sprite));
}

} // namespace

void GameIntroductionUIComponent::OnFirstRun() {
    if (engine::ui::Button* button = m_button.Button())
        button->OnClick().AddListener(engine::Delegate<>::Bind<&GameIntroductionUIComponent::RefreshView>(*this));
    RefreshView();
}

void GameIntroductionUIComponent::RefreshView() {
    // With PAGES at 3, the first run and two presses draw pages 0, 1 and 2; the third press finds
    // 3 and destroys the object.
    if (m_currentPage >= PAGES) {
        engine::Destroy(Object());
        return;
    }
    WriteKey(m_title.Get(), KeyOf(m_titleKey, m_currentPage));
    WriteKey(m_description.Get(), KeyOf(m_descriptionKey, m_currentPage));
    ShowSprite(m_icon.Get(), SpriteOf(m_iconSprite, m_currentPage));
    ShowSprite(m_button.Image(), SpriteOf(m_buttonSprite, m_currentPage));
    WriteKey(m_button.Text(), KeyOf(m_buttonKey, m_currentPage));
    ShowSprite(m_progress.Get(), SpriteOf(m_progressSprite, m_currentPage));
    ++m_currentPage;
}

// The pointer refers into the list itself, so it is good only while that list is unchanged. a_page
// must not be negative.
const std::string* GameIntroductionUIComponent::KeyOf(const std::vector<std::string>& a_keys, int a_page) {
    return a_page < static_cast<int>(a_keys.size()) ? &a_keys[static_cast<std::size_t>(a_page)] : nullptr;
}

std::shared_ptr<engine::Sprite>
GameIntroductionUIComponent::SpriteOf(const std::vector<std::shared_ptr<engine::Sprite>>& a_sprites, int a_page) {
    return a_page < static_cast<int>(a_sprites.size()) ? a_sprites[static_cast<std::size_t>(a_page)] : nullptr;
}

} // namespace home

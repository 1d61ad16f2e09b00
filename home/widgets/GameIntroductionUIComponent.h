#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "store/widgets/ButtonPairs.h"

namespace home {

// The live home's first-run introduction: three pages of a title, a description, an icon, a button and a
// progress mark, in the order of the template's lists; the button turns the page, and a press on the last
// page closes the pop-up.
//
//   engine::Instantiate(*introductionTemplate, canvas);   // it shows its first page when it first runs
//
// A list shorter than the pages leaves that element as it is on the missing pages. Main thread only.
class GameIntroductionUIComponent final : public engine::CopyableComponent<GameIntroductionUIComponent> {
public:
    static constexpr int PAGES{3};

    GameIntroductionUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = GameIntroductionUIComponent;
        return engine::json::FieldList(
            Field("m_title", &Self::m_title), Field("m_titleKey", &Self::m_titleKey), Field("m_icon", &Self::m_icon),
            Field("m_iconSprite", &Self::m_iconSprite), Field("m_description", &Self::m_description),
            Field("m_descriptionKey", &Self::m_descriptionKey), Field("m_button", &Self::m_button),
            Field("m_buttonSprite", &Self::m_buttonSprite), Field("m_buttonKey", &Self::m_buttonKey),
            Field("m_progress", &Self::m_progress), Field("m_progressSprite", &Self::m_progressSprite));
    }

    // The page the next refresh shows.
    [[nodiscard]] int CurrentPage() const noexcept { return m_currentPage; }
    // Shows the current page and moves on, or closes the pop-up after the last page.
    void RefreshView();

protected:
    void OnFirstRun() override;

private:
    [[nodiscard]] static const std::string* KeyOf(const std::vector<std::string>& a_keys, int a_page);
    [[nodiscard]] static std::shared_ptr<engine::Sprite>
    SpriteOf(const std::vector<std::shared_ptr<engine::Sprite>>& a_sprites, int a_page);

    engine::Ref<engine::ui::Label> m_title;
    std::vector<std::string> m_titleKey{};
    engine::Ref<engine::ui::Image> m_icon;
    std::vector<std::shared_ptr<engine::Sprite>> m_iconSprite{};
    engine::Ref<engine::ui::Label> m_description;
    std::vector<std::string> m_descriptionKey{};
    store::ButtonPairImageText m_button{};
    std::vector<std::shared_ptr<engine::Sprite>> m_buttonSprite{};
    std::vector<std::string> m_buttonKey{};
    engine::Ref<engine::ui::Image> m_progress;
    std::vector<std::shared_ptr<engine::Sprite>> m_progressSprite{};
    int m_currentPage{};
};

} // namespace home

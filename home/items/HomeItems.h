#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/items/ViewItemMenu.h"
#include "home/items/ZVKItemMenuModel.h"

namespace home {

// An item that shows the player's Dudid in a box: a loading icon until the number arrives.
template <typename T> class LuxItemHome : public ViewItemMenu<T> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(ViewItemMenu<T>::SerializedFields(), Field("LuxText", &LuxItemHome::m_luxText),
                                       Field("LoadingLux", &LuxItemHome::m_loadingLux),
                                       Field("LuxButton", &LuxItemHome::m_luxButton));
    }

    // Hides the loading icon and shows the number.
    void SetLuxBox(int a_luxes) {
        m_luxesShown = true;
        ShowLuxes(a_luxes);
    }

protected:
    LuxItemHome() = default;
    LuxItemHome(const LuxItemHome&) = default;

    // The number given before the item started stays: the profile may arrive first.
    void OnFirstRun() override {
        ViewItemMenu<T>::OnFirstRun();
        if (m_luxesShown) return;
        if (engine::ui::Image* loading = m_loadingLux.Get()) loading->Object().SetActive(true);
        if (engine::ui::Label* text = m_luxText.Get()) text->Object().SetActive(false);
    }

private:
    void ShowLuxes(int a_luxes) {
        if (engine::ui::Image* loading = m_loadingLux.Get()) loading->Object().SetActive(false);
        if (engine::ui::Label* text = m_luxText.Get()) {
            text->SetText(std::to_string(a_luxes));
            text->Object().SetActive(true);
        }
    }

    engine::Ref<engine::ui::Label> m_luxText;
    engine::Ref<engine::ui::Image> m_loadingLux;
    engine::Ref<engine::ui::Button> m_luxButton;
    bool m_luxesShown{};
};

// The arcade's item.
class ArcadeItemHome final : public engine::CopyableComponent<ArcadeItemHome, LuxItemHome<ZVKItemMenuModel>> {};

// The store's item.
class StoreItemHome final : public engine::CopyableComponent<StoreItemHome, LuxItemHome<GenericItemHomeModel>> {};

// The merchandise shop's item.
class MerchanItemHome final : public engine::CopyableComponent<MerchanItemHome, ViewItemMenu<GenericItemHomeModel>> {};

// The donations item, which leads to the wallet; the live carousel does not show it.
class DonationsItemHome final
    : public engine::CopyableComponent<DonationsItemHome, ViewItemMenu<GenericItemHomeModel>> {};

} // namespace home

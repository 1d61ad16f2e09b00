#pragma once

#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frame/components/StoreViewerBounds.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "home/items/IViewItemMenu.h"
#include "home/items/ZVKItemMenuModel.h"

namespace home {

// The base of a carousel item: a screen part with its button, an optional entry animation with its
// particles, a world canvas seen through the model's camera, and the main and extra actions its screen
// binds to its own buttons.
//
//   class MerchanItemHome final : public engine::CopyableComponent<MerchanItemHome, ViewItemMenu<GenericItemHomeModel>>
//   {}; item.Construct(std::make_shared<GenericItemHomeModel>(false, camera)); item.AddActions([&] {
//   navigator.Merchandising(); }, {});
//
// A derived item that starts on its own calls ViewItemMenu::OnFirstRun first. Main thread only.
template <typename T> class ViewItemMenu : public frame::ZVKViewPart<T>, public IViewItemMenu {
    static_assert(std::is_base_of_v<ZVKItemMenuModel, T>, "a carousel item's model derives from ZVKItemMenuModel");

public:
    static constexpr std::string_view ANIMATION_PARAMETER{"animation"};

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("Btn", &ViewItemMenu::m_btn), Field("a_canvas", &ViewItemMenu::m_canvas),
                                       Field("m_appearanceAnimator", &ViewItemMenu::m_appearanceAnimator),
                                       Field("m_appearParticleSystem", &ViewItemMenu::m_appearParticleSystem));
    }

    void AddActions(Action a_main, Action a_extra) {
        m_mainAction = std::move(a_main);
        m_extraAction = std::move(a_extra);
    }

    // IViewItemMenu
    [[nodiscard]] std::vector<frame::StoreViewerBounds*> GetBounds() const override {
        return this->Object().template GetComponents<frame::StoreViewerBounds>();
    }
    [[nodiscard]] engine::SceneObject& GetSceneObject() override { return this->Object(); }
    [[nodiscard]] engine::Transform& GetTransform() override { return this->Object().GetTransform(); }
    [[nodiscard]] const Action& GetExtraAction() const override { return m_extraAction; }
    [[nodiscard]] const Action& GetMainAction() const override { return m_mainAction; }
    // The button on the item itself, which the screens in the AR scene bind to the item's tap.
    [[nodiscard]] engine::ui::Button* Btn() const { return m_btn.Get(); }

protected:
    ViewItemMenu() = default;
    ViewItemMenu(const ViewItemMenu&) = default;

    void OnFirstRun() override {
        if (engine::ui::Button* button = m_btn.Get()) button->SetInteractable(true);
        const bool animated = this->Model().EntryAnimation();
        if (engine::Animator* animator = m_appearanceAnimator.Get()) {
            animator->SetBool(ANIMATION_PARAMETER, animated);
            if (animated && m_appearParticleSystem)
                (void)engine::Instantiate(*m_appearParticleSystem, &animator->Object());
        }
        if (engine::ui::Canvas* canvas = m_canvas.Get()) canvas->SetWorldCamera(this->Model().ArCamera());
    }

private:
    engine::Ref<engine::ui::Button> m_btn;
    engine::Ref<engine::ui::Canvas> m_canvas;
    engine::Ref<engine::Animator> m_appearanceAnimator;
    engine::TemplateRef m_appearParticleSystem;
    Action m_mainAction{};
    Action m_extraAction{};
};

} // namespace home

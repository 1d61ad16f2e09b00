#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "backend/dto/tapper/HomeViewDTO.h"
#include "engine/core/InstantiatePart.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/json/FieldList.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "home/gamestate/ZVKGameStateHeader.h"
#include "home/gamestate/ZVKGameStateSubview.h"
#include "home/gamestate/ZVKMinipimboHome.h"

namespace home {

enum class ZVKGameState : int;

// The game-state panel's model: which subview shows, over the panel's header.
class ZVKGameStateUIComponentModel final : public frame::ZVKViewPartModel {
public:
    explicit ZVKGameStateUIComponentModel(ZVKGameStateHeader& a_header) : m_header(a_header) {}

    // Hides the shown subview unless it is a_subview, then shows a_subview with the state.
    void ChangeView(ZVKGameStateSubview& a_subview, const backend::HomeViewDTO& a_dto);
    // The shown subview's frame step.
    void Step();
    [[nodiscard]] ZVKGameStateSubview* ActualSubview() const { return m_actualSubview.Get(); }

private:
    engine::Ref<ZVKGameStateSubview> m_actualSubview;
    ZVKGameStateHeader& m_header;
};

// The game-state panel: a header with the prize, one exchangeable subview, and the mini character
// spinning on a coin. Its owner builds the subviews it needs and switches between them.
//
//   auto& panel = *engine::Instantiate(*panelTemplate, &screen).GetComponent<ZVKGameStateUIComponent>();
//   panel.Construct(std::make_shared<ZVKGameStateUIComponentModel>(panel.Header()));
//   auto& welcome = *panel.InstanciateSubView<ZVKWelcomeSubview>(*welcomeTemplate);
//   panel.ChangeView(ZVKGameState::ActiveUnplayed, welcome, backend::HomeViewDTO());
//
// Main thread only.
class ZVKGameStateUIComponent final
    : public engine::CopyableComponent<ZVKGameStateUIComponent, frame::ZVKViewPart<ZVKGameStateUIComponentModel>> {
public:
    static constexpr std::string_view CURRENCY{ZVKGameStateHeader::CURRENCY};

    ZVKGameStateUIComponent() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKGameStateUIComponent;
        return engine::json::FieldList(
            Field("m_canvas", &Self::m_canvas), Field("m_subviewsRoot", &Self::m_subviewsRoot),
            Field("m_placeHolder", &Self::m_placeHolder), Field("m_body", &Self::m_body),
            Field("m_header", &Self::m_header), Field("m_minipimboHome", &Self::m_minipimboHome),
            Field("m_minipimboButton", &Self::m_minipimboButton), Field("m_coinTexture", &Self::m_coinTexture),
            Field("m_coinCanvasGroup", &Self::m_coinCanvasGroup));
    }

    // The owner's actions: the mini character's button, and a slot the panel never raises itself.
    std::function<void()> OnMiniPimboButtonClick{};
    std::function<void()> OnDetailsButtonClick{};

    [[nodiscard]] ZVKGameStateHeader& Header() noexcept { return m_header; }
    // Where the owner's pop-ups go.
    [[nodiscard]] engine::ui::RectTransform* Canvas() const { return m_canvas.Get(); }
    [[nodiscard]] ZVKMinipimboHome* Minipimbo() const { return m_minipimboHome.Get(); }

    // A subview made from its template under the subviews' root, hidden; null without a T on it.
    template <typename T> T* InstanciateSubView(const engine::Template& a_template);
    void ChangeView(ZVKGameState a_state, ZVKGameStateSubview& a_subview, const backend::HomeViewDTO& a_dto);
    void SetBottomMargin(float a_margin);
    void SetBottomMarginInAnimation(float a_margin) { SetBottomMargin(a_margin); }
    [[nodiscard]] float GetCoinOpacity() const;
    void SetCoinOpacity(float a_alpha);

protected:
    void OnConstruct() override;
    void OnFirstRun() override;
    void OnFrame() override;

private:
    void OnMiniPimboButton();

    engine::Ref<engine::ui::RectTransform> m_canvas;
    engine::Ref<engine::SceneObject> m_subviewsRoot;
    engine::Ref<engine::SceneObject> m_placeHolder;
    engine::Ref<engine::ui::RectTransform> m_body;
    ZVKGameStateHeader m_header{};
    engine::Ref<ZVKMinipimboHome> m_minipimboHome;
    engine::Ref<engine::ui::Button> m_minipimboButton;
    std::shared_ptr<engine::Texture2D> m_coinTexture{};
    engine::Ref<engine::ui::CanvasGroup> m_coinCanvasGroup;
};

template <typename T> T* ZVKGameStateUIComponent::InstanciateSubView(const engine::Template& a_template) {
    T* subview = engine::InstantiatePart<T>(a_template, m_subviewsRoot ? m_subviewsRoot.Get() : &Object(),
                                            "ZVKGameStateUIComponent", "sub-view");
    if (subview == nullptr) return nullptr;
    subview->Hide();
    if (engine::SceneObject* placeHolder = m_placeHolder.Get()) placeHolder->SetAsLastSibling();
    return subview;
}

} // namespace home

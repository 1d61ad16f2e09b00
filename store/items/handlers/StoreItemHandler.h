#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/dto/player/MyProfileDTO.h"
#include "backend/dto/store/StoreItem.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Color.h"
#include "frame/reactive/ZVKCompositeDisposable.h"

namespace engine {
class Sprite;
class Template;
namespace ui {
class Button;
class Label;
} // namespace ui
} // namespace engine

namespace services {
class AssetBundleQuery;
}

namespace store {

class StoreItemViewer;
class StoreViewModel;

// The viewer's handle on the handler of the item on show.
class IStoreItemHandler {
public:
    virtual ~IStoreItemHandler() = default;
    IStoreItemHandler(const IStoreItemHandler&) = delete;
    IStoreItemHandler& operator=(const IStoreItemHandler&) = delete;

    // Ends the handler's profile subscription; its pending assets are dropped with it.
    virtual void Dispose() = 0;

protected:
    IStoreItemHandler() = default;
};

// What every item handler does: fill the viewer for its kind, load the item's backdrop and model, draw the
// buy button by the balance and the item's state, and start the buy, try-on and detail actions.
//
//   auto handler = StoreItemHandlerBase::Make<PowerUpItemHandler>(viewer, powerUp, model);
//
// Assets that arrive once the item is no longer on show, or once the handler is gone, are dropped. The
// viewer and the model outlive the handler. Main thread only.
class StoreItemHandlerBase : public IStoreItemHandler {
public:
    // The cannot-afford animation of the price, as the button's one click action.
    static constexpr float SHAKE_SECONDS{0.5f};
    static constexpr float SHAKE_STRENGTH{1.2f};
    static constexpr int SHAKE_VIBRATO{80};
    static constexpr float SHAKE_RANDOMNESS{90.0f};

    // Builds a handler and runs its construction, which calls the kind's operations.
    template <typename Handler, typename... Args> [[nodiscard]] static std::unique_ptr<Handler> Make(Args&&... a_args) {
        auto handler = std::make_unique<Handler>(std::forward<Args>(a_args)...);
        static_cast<StoreItemHandlerBase&>(*handler).Start();
        return handler;
    }

    // Makes a tap on the button shake the price, then set its scale back to one.
    static void CannotAffordAnimation(StoreItemViewer& a_viewer, engine::ui::Label& a_priceText,
                                      engine::ui::Button& a_button);
    // The notice shown for a locked accessory, made under the screen's canvas scaler.
    static void ShowLockNotice(StoreItemViewer& a_viewer);

    void Dispose() override;

protected:
    // What the kind gives the try button: a title and an action, or an empty title for none.
    struct TryConfiguration {
        std::string m_title{};
        std::function<void()> m_action{};
    };

    StoreItemHandlerBase(StoreItemViewer& a_viewer, std::shared_ptr<backend::StoreItem> a_item,
                         StoreViewModel& a_model);

    // The kind's operations
    [[nodiscard]] virtual std::string Price() const = 0;
    // -1 hides the amount.
    [[nodiscard]] virtual int QuantityText() const = 0;
    [[nodiscard]] virtual std::string DescriptionText() const = 0;
    [[nodiscard]] virtual std::shared_ptr<engine::Sprite> CurrencyImage() const = 0;
    [[nodiscard]] virtual bool PimboActive() const = 0;
    // An action for the detail button, or none to hide it.
    [[nodiscard]] virtual std::function<void()> OnClickDetailButton() { return {}; }
    [[nodiscard]] virtual TryConfiguration TestConfiguration() = 0;
    // Adds the kind's requests to the item's query.
    virtual void CustomQueries(services::AssetBundleQuery& a_query) = 0;
    // Runs once the query has started.
    virtual void AfterQueries() {}
    virtual void DrawButton(const backend::MyProfileDTO& a_profile) = 0;
    [[nodiscard]] virtual bool BuyCondition(const backend::MyProfileDTO& a_profile) const = 0;

    // Buy button looks: each replaces the button's one click action
    void ButtonBuyActive(std::function<void()> a_action);
    void ButtonBuyInactive();
    void ButtonLocked();
    void ButtonInPossession();

    // The model of a Dudid pack or power-up from its sub-category's bundle, framed in the viewer.
    void AddItemModel(services::AssetBundleQuery& a_query);

    [[nodiscard]] StoreItemViewer& Viewer() const noexcept { return m_viewer; }
    [[nodiscard]] StoreViewModel& Model() const noexcept { return m_model; }
    // Wraps a callback: it runs only while the handler lives.
    template <typename Fn> [[nodiscard]] auto WhileLive(Fn a_fn) const {
        return engine::BindToLifetime(m_lifetime, std::move(a_fn));
    }
    // Wraps an asset callback: it runs only while the handler lives and its item is still on show.
    template <typename Fn> [[nodiscard]] auto WhileShown(Fn a_fn) const {
        return engine::BindToLifetime(m_lifetime, [this, fn = std::move(a_fn)](auto&&... a_args) mutable {
            if (IsShown()) fn(std::forward<decltype(a_args)>(a_args)...);
        });
    }

private:
    void Start();
    [[nodiscard]] bool IsShown() const;
    void OnBackground(const std::shared_ptr<const engine::Template>& a_template);
    void OnItemModel(const std::shared_ptr<const engine::Template>& a_template);
    void OnChangeProfileData(const std::optional<backend::MyProfileDTO>& a_profile);
    // Clears the button's click actions and draws its background and text.
    void DrawBuyButton(const std::shared_ptr<engine::Sprite>& a_sprite, engine::Color a_background,
                       const std::string& a_textKey, engine::Color a_text);

    StoreItemViewer& m_viewer;
    StoreViewModel& m_model;
    std::shared_ptr<backend::StoreItem> m_item;
    frame::ZVKCompositeDisposable m_disposables;
    engine::Lifetime m_lifetime;
};

// A handler of one item kind T: StoreItemLux, StoreItemPowerUp or StoreItemAccessory.
template <typename T> class StoreItemHandler : public StoreItemHandlerBase {
protected:
    StoreItemHandler(StoreItemViewer& a_viewer, std::shared_ptr<T> a_item, StoreViewModel& a_model)
        : StoreItemHandlerBase(a_viewer, a_item, a_model), m_typedItem(std::move(a_item)) {}

    [[nodiscard]] const std::shared_ptr<T>& Item() const noexcept { return m_typedItem; }

private:
    std::shared_ptr<T> m_typedItem;
};

} // namespace store

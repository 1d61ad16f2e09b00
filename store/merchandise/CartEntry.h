#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace store {

// One row of the cart: the product's thumbnail, its name with the variant's, the quantity with plus and
// minus, the line's price and delete. The cart part fills it and wires its buttons.
class CartEntry final : public engine::CopyableComponent<CartEntry> {
public:
    CartEntry() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = CartEntry;
        return engine::json::FieldList(Field("m_thumbnail", &Self::m_thumbnail), Field("m_name", &Self::m_name),
                                       Field("m_amount", &Self::m_amount), Field("m_finalPrice", &Self::m_finalPrice),
                                       Field("m_plus", &Self::m_plus), Field("m_minus", &Self::m_minus),
                                       Field("m_delete", &Self::m_delete));
    }

    [[nodiscard]] engine::ui::Image* Thumbnail() const { return m_thumbnail.Get(); }
    [[nodiscard]] engine::ui::Label* Name() const { return m_name.Get(); }
    [[nodiscard]] engine::ui::Label* Amount() const { return m_amount.Get(); }
    [[nodiscard]] engine::ui::Label* FinalPrice() const { return m_finalPrice.Get(); }
    [[nodiscard]] engine::ui::Button* Plus() const { return m_plus.Get(); }
    [[nodiscard]] engine::ui::Button* Minus() const { return m_minus.Get(); }
    [[nodiscard]] engine::ui::Button* Delete() const { return m_delete.Get(); }

private:
    engine::Ref<engine::ui::Image> m_thumbnail;
    engine::Ref<engine::ui::Label> m_name;
    engine::Ref<engine::ui::Label> m_amount;
    engine::Ref<engine::ui::Label> m_finalPrice;
    engine::Ref<engine::ui::Button> m_plus;
    engine::Ref<engine::ui::Button> m_minus;
    engine::Ref<engine::ui::Button> m_delete;
};

} // namespace store

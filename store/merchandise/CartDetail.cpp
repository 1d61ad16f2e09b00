/*
 * Draws the shop's cart as rows and turns button presses into cart changes. Open fills a row per
 * cart line, hides the spare rows and shows either the total or the empty text. A press changes
 * the cart first and then reads it back, so the labels follow what the shop holds and no quantity
 * is kept here. Deleting a line or finishing a checkout also raises the remove event. The shop's
 * cart must be initialised before Open, since reading its list otherwise throws.
 */
#include "store/merchandise/CartDetail.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "store/merchandise/HostedShopManager.h"
#include "store/merchandise/ShopTexts.h"
#include "store/merchandise/WebImageLoading.h"

namespace store {
namespace {

using platform::hostedshop::ShopCartLine;
using platform::hostedshop::ShopVariant;

void SetText(engine::ui::Label* a_label, const std::string& a_text) {
    if (a_label != nullptr) a_label->SetText(a_text);
}

void SetShown(const engine::Ref<engine::ui::Label>& a_label, bool a_shown) {
    if (engine::ui::Label* label = a_label.Get()) label->Object().SetActive(a_shown);
}

// The pointer leads into the shop's own list, so use it before the cart changes again. Null means
// the cart has no line for this variant.
const ShopCartLine* LineOf(const HostedShopManager& a_shop, const ShopVariant& a_variant) {
    for (const ShopCartLine& line : a_shop.GetCartList())
        if (line.m_variantId == a_variant.m_id) return &line;
    return nullptr;
}

} // namespace

// A copy is a new cart: no rows made and no listeners of the original's event.
CartDetail::CartDetail(const CartDetail& a_other)
    : CopyableComponent(a_other), m_baseEntry(a_other.m_baseEntry), m_emptyText(a_other.m_emptyText),
      m_totalPrice(a_other.m_totalPrice), m_buyBtn(a_other.m_buyBtn) {}

void CartDetail::OnCreate() {
    // The base entry doubles as row 0, so a cart of one line needs no new object.
    if (m_baseEntry) m_entries.emplace_back(*m_baseEntry.Get());
    if (engine::ui::Button* buy = m_buyBtn.Get())
        buy->OnClick().AddListener(engine::Delegate<>::Bind<&CartDetail::OnBuyBtnPressed>(*this));
}

// ---- Showing the cart

void CartDetail::Open() {
    // Advanced before the early return, so even an Open that shows nothing makes pending
    // thumbnails stale.
    ++m_openCount;
    const HostedShopManager* shop = HasModel() ? Model().HostedShopManager() : nullptr;
    const CartEntry* base = m_baseEntry.Get();
    if (shop == nullptr || base == nullptr) return;
    const std::vector<ShopCartLine>& lines = shop->GetCartList();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == m_entries.size()) m_entries.emplace_back(engine::Instantiate(*base, base->Object().Parent()));
        if (CartEntry* row = m_entries[i].Get()) ShowRow(*row, lines[i]);
    }
    // Rows beyond the last line are hidden, not destroyed, and wait for a later, longer cart.
    for (std::size_t i = lines.size(); i < m_entries.size(); ++i)
        if (CartEntry* row = m_entries[i].Get()) row->Object().SetActive(false);
    ShowTotals();
}

void CartDetail::ShowRow(CartEntry& a_row, const ShopCartLine& a_line) {
    const std::optional<ShopProductVariant> info = Model().HostedShopManager()->GetInfoFromId(a_line);
    // A line whose variant left the catalogue still shows, by its id, and can be changed or deleted.
    const ShopVariant variant = info ? info->m_variant : ShopVariant{a_line.m_variantId, {}, a_line.m_unitPrice};
    SetText(a_row.Name(), info ? info->m_product.m_title + " - " + info->m_variant.m_title : a_line.m_variantId);
    a_row.Object().SetActive(true);
    ShowAmounts(a_row, variant);
    if (engine::ui::Image* thumbnail = a_row.Thumbnail()) {
        // A reused row may still hold another product's picture, which would stay if this product
        // has no image or until its own arrives.
        thumbnail->SetSprite(nullptr);
        if (info && !info->m_product.m_images.empty()) {
            const engine::Ref<engine::ui::Image> target(*thumbnail);
            WebImageLoading::LoadImage(*this, info->m_product.m_images[0].m_transformedSrc,
                                       [this, target, openCount = m_openCount](const auto& a_sprite) {
                                           // The row may be gone or refilled by now. An image
                                           // asked for at count 1 is dropped once a second Open
                                           // has made it 2.
                                           if (engine::ui::Image* image = target.Get();
                                               image && openCount == m_openCount)
                                               image->SetSprite(a_sprite);
                                       },
                                       {});
        }
    }
    const engine::Ref<CartEntry> row(a_row);
    // The listeners outlast this call, so they keep the row as a Ref, looked up again at the
    // press, and their own copy of the variant.
    const auto wire = [this, row, variant](engine::ui::Button* a_button,
                                           void (CartDetail::*a_press)(CartEntry&, const ShopVariant&)) {
        if (a_button == nullptr) return;
        // Rows are wired again at each showing. Without this, a row shown twice would have two
        // listeners on plus, and one press would add two.
        a_button->OnClick().RemoveAllListeners();
        a_button->OnClick().AddListener(GetLifetime(), [this, row, variant, a_press] {
            if (CartEntry* target = row.Get()) (this->*a_press)(*target, variant);
        });
    };
    wire(a_row.Plus(), &CartDetail::OnPressPlus);
    wire(a_row.Minus(), &CartDetail::OnPressMinus);
    wire(a_row.Delete(), &CartDetail::OnPressDelete);
}

void CartDetail::ShowAmounts(CartEntry& a_row, const ShopVariant& a_variant) {
    const ShopCartLine* line = LineOf(*Model().HostedShopManager(), a_variant);
    // With no line left for the variant, the row's texts stay as they were.
    if (line == nullptr) return;
    SetText(a_row.Amount(), std::to_string(line->m_quantity));
    // The price is for the whole line: 3 pieces at 12.50 come to 37.50.
    SetText(a_row.FinalPrice(), ShopTexts::Amount(line->m_unitPrice * line->m_quantity));
}

void CartDetail::ShowTotals() {
    // There is no null check here: both callers, Open and OnPressDelete, have already used the
    // shop.
    const bool empty = Model().HostedShopManager()->GetCartList().empty();
    SetShown(m_emptyText, empty);
    SetShown(m_totalPrice, !empty);
    if (!empty) UpdateTotalPrice();
}

void CartDetail::UpdateTotalPrice() {
    engine::ui::Label* total = m_totalPrice.Get();
    const HostedShopManager* shop = HasModel() ? Model().HostedShopManager() : nullptr;
    if (total == nullptr || shop == nullptr) return;
    // The new text is built from the label's current text, so each update works on what the
    // previous one wrote.
    total->SetText(ShopTexts::WithAmount(total->Text(), ShopTexts::Amount(shop->GetCartPrice()) + EURO));
}

// ---- The rows' buttons

void CartDetail::OnPressPlus(CartEntry& a_row, const ShopVariant& a_variant) {
    Model().HostedShopManager()->IncreaseProduct(a_variant);
    ShowAmounts(a_row, a_variant);
    UpdateTotalPrice();
}

void CartDetail::OnPressMinus(CartEntry& a_row, const ShopVariant& a_variant) {
    // At quantity 1 the shop refuses the decrease, so the row still shows 1; a line is removed
    // through delete.
    Model().HostedShopManager()->DecreaseProduct(a_variant);
    ShowAmounts(a_row, a_variant);
    UpdateTotalPrice();
}

void CartDetail::OnPressDelete(CartEntry& a_row, const ShopVariant& a_variant) {
    Model().HostedShopManager()->RemoveProduct(a_variant);
    // The row keeps its place in m_entries, so the other rows do not move and the next Open can
    // refill it.
    a_row.Object().SetActive(false);
    ShowTotals();
    // Raised last, so listeners find the cart and the totals already changed.
    m_onRemoveProduct.Raise();
}

void CartDetail::OnBuyBtnPressed() {
    HostedShopManager* shop = HasModel() ? Model().HostedShopManager() : nullptr;
    if (shop == nullptr || shop->GetCartList().empty()) return;
    shop->CheckoutWithNativeWebView(
        engine::BindToLifetime(GetLifetime(), [this] { OnCheckoutDone(); }),
        [] { engine::Log::Message(CHECKOUT_CANCELLED_LOG); },
        [](const std::string& a_error) { engine::Log::Warning(std::string(CHECKOUT_FAILED_LOG) + a_error); });
}

// Open also covers the emptied cart: its first loop has no lines to fill, the second hides the
// rows, and ShowTotals switches to the empty text.
void CartDetail::OnCheckoutDone() {
    engine::Log::Message(CHECKOUT_DONE_LOG);
    // The shop has emptied the cart: the rows go and the screen drops its cart-full icon.
    Open();
    m_onRemoveProduct.Raise();
}

} // namespace store

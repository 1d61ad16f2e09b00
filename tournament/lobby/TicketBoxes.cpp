/*
 * Draws a player's tickets: the own league's count and picture first, then one copied box for each
 * entry TicketCounts::Extra returns. The caller keeps the list of copies between calls, and Show
 * uses it to remove the previous set before building the next.
 */
#include "tournament/lobby/TicketBoxes.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tournament {
namespace {

constexpr std::size_t BOX_COUNT_CHILD{1};
constexpr std::size_t BOX_TICKET_CHILD{2};

std::shared_ptr<engine::Sprite> SpriteOf(const TicketBoxes::Widgets& a_widgets, backend::League a_league) {
    const auto index = static_cast<std::size_t>(a_league);
    // A league beyond the end of the list gets no picture instead of reading out of range.
    if (a_widgets.m_sprites == nullptr || index >= a_widgets.m_sprites->size()) return nullptr;
    return (*a_widgets.m_sprites)[index];
}

} // namespace

void TicketBoxes::Show(const backend::TicketsNumber& a_tickets, backend::League a_own, TicketCounts::Order a_order,
                       const Widgets& a_widgets, std::vector<engine::Ref<engine::SceneObject>>& a_shownBoxes) {
    if (engine::ui::Label* count = a_widgets.m_count) {
        count->SetText(std::to_string(TicketCounts::Of(a_tickets, a_own)));
        count->Object().SetActive(true);
    }
    if (engine::ui::Image* ticket = a_widgets.m_ticket) ticket->SetSprite(SpriteOf(a_widgets, a_own));
    for (const engine::Ref<engine::SceneObject>& box : a_shownBoxes)
        engine::Destroy(box);
    a_shownBoxes.clear();
    const engine::SceneObject* box = a_widgets.m_boxTemplate;
    // Without a template the own count is still drawn and the old boxes are gone.
    if (box == nullptr) return;
    for (const TicketCounts::Box& extra : TicketCounts::Extra(a_tickets, a_own, a_order)) {
        engine::SceneObject& copy = engine::Instantiate(*box, box->Parent());
        // Both children are reached by index, so a copy needs at least three; one with fewer is
        // shown unfilled.
        if (copy.ChildCount() > BOX_TICKET_CHILD) {
            if (auto* count = copy.GetChild(BOX_COUNT_CHILD).GetComponent<engine::ui::Label>())
                count->SetText(std::to_string(extra.m_count));
            if (auto* ticket = copy.GetChild(BOX_TICKET_CHILD).GetComponent<engine::ui::Image>())
                ticket->SetSprite(SpriteOf(a_widgets, extra.m_league));
        }
        // Activated explicitly, so the template itself can stay inactive.
        copy.SetActive(true);
        a_shownBoxes.emplace_back(copy);
    }
}

} // namespace tournament

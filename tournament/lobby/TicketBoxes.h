#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "tournament/lobby/TicketCounts.h"

namespace engine {
class SceneObject;
class Sprite;
} // namespace engine

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui

namespace tournament {

// The tickets the lobby and the attack set-up show: the own league's count beside its ticket, and one copy
// of the box template (child 1 its count, child 2 its ticket) for each other league with tickets, placed
// beside the template.
//
//   TicketBoxes::Show(dto.TicketsNumber(), dto.League(), Order::DiamondFirst, widgets, m_extraTicketsList);
//
// Missing widgets are skipped; the boxes shown before are destroyed first. Main thread only.
class TicketBoxes {
public:
    struct Widgets {
        engine::ui::Label* m_count{};
        engine::ui::Image* m_ticket{};
        const engine::SceneObject* m_boxTemplate{};
        // Ticket pictures by league, bronze first.
        const std::vector<std::shared_ptr<engine::Sprite>>* m_sprites{};
    };

    TicketBoxes() = delete;

    static void Show(const backend::TicketsNumber& a_tickets, backend::League a_own, TicketCounts::Order a_order,
                     const Widgets& a_widgets, std::vector<engine::Ref<engine::SceneObject>>& a_shownBoxes);
};

} // namespace tournament

/*
 * Shows a league's ticket and its count, skipping an image or label that is gone.
 */
#include "tournament/results/TicketsBox.h"

#include <string>
#include <utility>

namespace tournament {

void TicketsBox::Set(backend::League a_league, int a_amount, std::shared_ptr<engine::Sprite> a_ticket) {
    m_league = a_league;
    m_amount = a_amount;
    if (engine::ui::Image* ticket = m_ticketLeague.Get()) ticket->SetSprite(std::move(a_ticket));
    ShowAmount(a_amount);
}

// Changes the label only: after Set with 12, ShowAmount(7) shows 7 while Amount() still gives 12.
void TicketsBox::ShowAmount(int a_amount) {
    if (engine::ui::Label* amount = m_ticketAmount.Get()) amount->SetText(std::to_string(a_amount));
}

} // namespace tournament

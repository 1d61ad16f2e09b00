#pragma once

#include "backend/dto/player/League.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace tournament {

// One ticket counter of the result screen: the league's ticket and how many of them were won.
//
//   TicketsBox& counter = engine::Instantiate(templateBox, parent);
//   counter.Set(backend::League::gold, 12, goldTicket);
//   counter.ShowAmount(7);                       // while the count runs down
//
// Main thread only.
class TicketsBox final : public engine::CopyableComponent<TicketsBox> {
public:
    TicketsBox() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("ticketLeague", &TicketsBox::m_ticketLeague),
                                       Field("ticketAmount", &TicketsBox::m_ticketAmount));
    }

    void Set(backend::League a_league, int a_amount, std::shared_ptr<engine::Sprite> a_ticket);
    void ShowAmount(int a_amount);

    [[nodiscard]] backend::League League() const noexcept { return m_league; }
    [[nodiscard]] int Amount() const noexcept { return m_amount; }

private:
    engine::Ref<engine::ui::Image> m_ticketLeague;
    engine::Ref<engine::ui::Label> m_ticketAmount;
    backend::League m_league{backend::League::bronze};
    int m_amount{};
};

} // namespace tournament

#pragma once

#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "home/widgets/Localize.h"

namespace home {

// The game-state panel's header: a sub-header line by localisation key, the prize money, and a "next"
// marker shown in place of the money when no prize is announced. A plain record of its panel's template.
class ZVKGameStateHeader {
public:
    static constexpr std::string_view CURRENCY{"€"};
    // The prize WriteGivingFuture takes for "none announced".
    static constexpr int NO_PRIZE{-1};

    // Empties the money text unless the header was written already.
    void InitialValues();
    void WriteCurrentlyGiving(int a_prize);
    void WriteGivingFuture(int a_prize);
    void WriteWelcome();
    // Shows the money exactly when a game is on, and the "next" marker exactly when none is.
    void ChangeFields(bool a_noGameRightNow);

    [[nodiscard]] bool HeaderSet() const noexcept { return m_headerSet; }

    engine::Ref<Localize> m_subHeader{};
    engine::Ref<engine::ui::Label> m_headerMoney{};
    engine::Ref<engine::ui::Label> m_headerNext{};

private:
    void WriteMoney(int a_prize);

    bool m_headerSet{};
};

} // namespace home

// A template writes the header as {"m_subHeader": path, "m_headerMoney": path, "m_headerNext": path}.
template <> struct engine::FieldKind<home::ZVKGameStateHeader> {
    static void Read(const Json& a_json, home::ZVKGameStateHeader& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(home::ZVKGameStateHeader& a_value, const CloneContext& a_context);
};

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tapgame/debug/MainGameDebugger.h"

namespace engine {
class SceneObject;
namespace ui {
class Image;
}
} // namespace engine

namespace tapgame {

class MainGameModel;

// The debugger drawn on the engine's UI over the main game, in screen pixels from the top left as the
// developers laid it out: closed, a "DEBUGGER" button; open, a box with "CLOSE", the three accessory
// rows, the power-up row (equipped entries cyan) and "BEGIN", which starts the chosen game.
//
//   MainGameDebuggerPanel::Create(view.Object(), model);   // the main game view does this in such builds
//
// Built in code, so that nothing of it ships where it is left out. Main thread only; identity type.
class MainGameDebuggerPanel final : public engine::CopyableComponent<MainGameDebuggerPanel> {
public:
    static constexpr int SORTING_ORDER = 900;

    MainGameDebuggerPanel() = default;
    // A copy is not built: its buttons would still answer the original.
    MainGameDebuggerPanel(const MainGameDebuggerPanel& a_other) : CopyableComponent(a_other) {}

    // The panel's canvas under a_parent, closed, for the game a_game; it goes with its parent.
    static MainGameDebuggerPanel& Create(engine::SceneObject& a_parent, MainGameModel& a_game);

    [[nodiscard]] const MainGameDebugger& Debugger() const noexcept { return m_debugger; }

private:
    // One list's row of buttons: an accessory list's, or the power-ups' when it has no list.
    struct Row {
        std::optional<MainGameDebugger::List> m_list{};
        std::vector<engine::Ref<engine::ui::Image>> m_buttons{};
    };

    void Build();
    void BuildRow(std::size_t a_row, const std::string& a_title, float a_top);
    [[nodiscard]] std::vector<std::pair<std::string, bool>> Entries(const Row& a_row) const;
    void Click(std::size_t a_row, std::size_t a_index);
    void Show();

    MainGameModel* m_game{};
    MainGameDebugger m_debugger{};
    engine::Ref<engine::SceneObject> m_openButton{};
    engine::Ref<engine::SceneObject> m_box{};
    std::vector<Row> m_rows{};
};

} // namespace tapgame

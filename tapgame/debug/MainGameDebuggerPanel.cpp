/*
 * Builds the developers' panel in code and keeps its look in step with a MainGameDebugger. Create
 * makes the root object and calls Build, which adds the open button, the box, four rows of choices
 * and the begin button. Clicks change the debugger's state first and then call Show, which redraws
 * everything from that state, so the widgets themselves store no choice.
 */
#include "tapgame/debug/MainGameDebuggerPanel.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObjects.h"
#include "tapgame/games/MainGameModel.h"

namespace tapgame {
namespace {

constexpr float BUTTON_SIDE = 100.0f;
constexpr float PANEL_LEFT = 0.0f;
constexpr float PANEL_TOP = 400.0f;
constexpr float PANEL_SIDE = 800.0f;
constexpr float TITLE_HEIGHT = 20.0f;
// Like ROW_TOPS, measured from the top of the screen; Build subtracts PANEL_TOP because these
// objects are children of the box.
constexpr float BEGIN_TOP = 1080.0f;
// Each row's title, then its buttons just below: the pets, the hats, the bottoms, the power-ups.
constexpr std::array<float, 4> ROW_TOPS{520.0f, 660.0f, 800.0f, 940.0f};
// Matched to ROW_TOPS and to the rows set in Build by index, so all three must keep the same order
// and length.
constexpr std::array<std::string_view, 4> ROW_TITLES{"Accessorios - Pet", "Accessorios - Cabeza",
                                                     "Accessorios - Bottom", "Power ups"};

// Placed as the developers' layout has it: a_left and a_top in pixels from the screen's top left.
engine::SceneObject& Placed(std::string a_name, engine::SceneObject& a_parent, float a_left, float a_top,
                            engine::Vector2 a_size) {
    engine::SceneObject& object = engine::ui::CreateUiObject(std::move(a_name), &a_parent);
    engine::ui::RectTransform& rect = engine::ui::GetRectTransform(object);
    // Anchors and pivot all sit at the top left corner, which makes the position an offset between
    // the two top left corners and the size delta the object's actual size.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    // The y axis points up, so a distance downwards becomes negative.
    rect.SetAnchoredPosition({a_left, -a_top});
    rect.SetSizeDelta(a_size);
    return object;
}

engine::ui::Label& AddLabel(engine::SceneObject& a_object, std::string a_text) {
    engine::SceneObject& text = engine::ui::CreateUiObject("Text", &a_object);
    engine::ui::RectTransform& rect = engine::ui::GetRectTransform(text);
    // Stretched to the parent's corners with no size delta, the text covers exactly its parent.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    engine::ui::Label& label = text.AddComponent<engine::ui::Label>();
    label.SetText(std::move(a_text));
    // Leaves taps to the button's own image beneath the text.
    label.SetRaycastTarget(false);
    return label;
}

} // namespace

MainGameDebuggerPanel& MainGameDebuggerPanel::Create(engine::SceneObject& a_parent, MainGameModel& a_game) {
    engine::SceneObject& root = engine::ui::CreateUiObject("MainGameDebugger", &a_parent);
    engine::ui::RectTransform& rect = engine::ui::GetRectTransform(root);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    // A canvas of its own gives the panel its own sorting order, and the raycaster added next lets
    // that canvas's buttons receive taps.
    root.AddComponent<engine::ui::Canvas>().SetSortingOrder(SORTING_ORDER);
    root.AddComponent<engine::ui::GraphicRaycaster>();
    MainGameDebuggerPanel& panel = root.AddComponent<MainGameDebuggerPanel>();
    // Only the address is kept, so the game model must outlive the panel or at least its last
    // BEGIN click.
    panel.m_game = &a_game;
    panel.Build();
    return panel;
}

// Creation order matters here: the box must be stored in m_box before the rows are built, and the
// rows must have their buttons before the final Show colours them.
void MainGameDebuggerPanel::Build() {
    engine::SceneObject& open = Placed("Debugger", Object(), PANEL_LEFT, PANEL_TOP, {BUTTON_SIDE, BUTTON_SIDE});
    open.AddComponent<engine::ui::Image>();
    AddLabel(open, "DEBUGGER");
    open.AddComponent<engine::ui::Button>().OnClick().AddListener(GetLifetime(), [this] {
        m_debugger.SetOpen(true);
        Show();
    });
    m_openButton = open;

    // Placed at the same corner as the open button; Show makes only one of the two active at a
    // time.
    engine::SceneObject& box = Placed("Box", Object(), PANEL_LEFT, PANEL_TOP, {PANEL_SIDE, PANEL_SIDE});
    box.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    m_box = box;
    engine::SceneObject& close = Placed("Close", box, 0.0f, 0.0f, {BUTTON_SIDE, BUTTON_SIDE});
    close.AddComponent<engine::ui::Image>();
    AddLabel(close, "CLOSE");
    close.AddComponent<engine::ui::Button>().OnClick().AddListener(GetLifetime(), [this] {
        m_debugger.SetOpen(false);
        Show();
    });

    // The last row has no list, which marks it as the power-up row for Entries and Click.
    m_rows = {{MainGameDebugger::List::Pets}, {MainGameDebugger::List::Hats}, {MainGameDebugger::List::Bottoms}, {}};
    // Screen positions become positions inside the box: the pets' row at 520 lands at 520 - 400 =
    // 120.
    for (std::size_t row = 0; row < m_rows.size(); ++row)
        BuildRow(row, std::string(ROW_TITLES[row]), ROW_TOPS[row] - PANEL_TOP);

    engine::SceneObject& begin = Placed("Begin", box, 0.0f, BEGIN_TOP - PANEL_TOP, {BUTTON_SIDE, BUTTON_SIDE});
    begin.AddComponent<engine::ui::Image>();
    AddLabel(begin, "BEGIN");
    begin.AddComponent<engine::ui::Button>().OnClick().AddListener(GetLifetime(), [this] {
        // Checked at the click rather than at build time, so without a dressing manager the button
        // simply does nothing. The panel's lifetime goes along, so a panel that has ended starts
        // no game.
        if (m_game != nullptr && m_game->DressingManager() != nullptr)
            m_debugger.Begin(*m_game->DressingManager(), m_game->Navigator(), GetLifetime());
    });
    // Gives the new objects their first state: with the debugger closed, only the open button
    // shows.
    Show();
}

void MainGameDebuggerPanel::BuildRow(std::size_t a_row, const std::string& a_title, float a_top) {
    // Dereferenced without a check, so this may run only after Build has set m_box.
    engine::SceneObject& box = *m_box.Get();
    AddLabel(Placed(a_title, box, 0.0f, a_top, {PANEL_SIDE, TITLE_HEIGHT}), a_title);
    // The buttons start right under the title: for the pets, 120 + 20 = 140 from the box's top.
    engine::SceneObject& row = Placed(a_title + " List", box, 0.0f, a_top + TITLE_HEIGHT, {PANEL_SIDE, BUTTON_SIDE});
    const std::vector<std::pair<std::string, bool>> entries = Entries(m_rows[a_row]);
    // Buttons stand side by side without gaps, the fourth at x = 300; the eight power-ups take
    // 800, exactly the panel's width.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::string& name = entries[index].first;
        engine::SceneObject& entry =
            Placed(name, row, BUTTON_SIDE * static_cast<float>(index), 0.0f, {BUTTON_SIDE, BUTTON_SIDE});
        // Images are added in entry order, because Show pairs button and entry by index.
        m_rows[a_row].m_buttons.emplace_back(&entry.AddComponent<engine::ui::Image>());
        AddLabel(entry, name);
        // Row and index are captured by value, as the loop variables are gone by the time of a
        // click.
        entry.AddComponent<engine::ui::Button>().OnClick().AddListener(GetLifetime(),
                                                                       [this, a_row, index] { Click(a_row, index); });
    }
}

// Each entry's name and whether it is equipped.
std::vector<std::pair<std::string, bool>> MainGameDebuggerPanel::Entries(const Row& a_row) const {
    // Built afresh on each call, so the result reflects the latest click and hides the difference
    // between the two entry types.
    std::vector<std::pair<std::string, bool>> entries;
    if (a_row.m_list) {
        for (const DebuggerAccessory& entry : m_debugger.Accessories(*a_row.m_list))
            entries.emplace_back(entry.m_name, entry.m_equipped);
    } else {
        for (const DebuggerPU& entry : m_debugger.PowerUpList())
            entries.emplace_back(entry.m_name, entry.m_equipped);
    }
    return entries;
}

void MainGameDebuggerPanel::Click(std::size_t a_row, std::size_t a_index) {
    const Row& row = m_rows.at(a_row);
    // Power-ups also need the current time, which later decides which one gives way when a fifth
    // is chosen.
    if (row.m_list)
        m_debugger.ClickAccessory(*row.m_list, a_index);
    else
        m_debugger.ClickPowerUp(a_index, engine::Time::TimeSinceStart());
    // The whole panel is redrawn because one click can change a second entry, such as the
    // accessory being replaced.
    Show();
}

void MainGameDebuggerPanel::Show() {
    // Unset references are skipped here and below.
    if (engine::SceneObject* open = m_openButton.Get()) open->SetActive(!m_debugger.IsOpen());
    if (engine::SceneObject* box = m_box.Get()) box->SetActive(m_debugger.IsOpen());
    for (const Row& row : m_rows) {
        const std::vector<std::pair<std::string, bool>> entries = Entries(row);
        // Bounded by both lengths, so a row whose buttons are not built yet is passed over.
        for (std::size_t index = 0; index < row.m_buttons.size() && index < entries.size(); ++index)
            if (engine::ui::Image* image = row.m_buttons[index].Get())
                image->SetColor(entries[index].second ? engine::Color::Cyan() : engine::Color::White());
    }
}

} // namespace tapgame

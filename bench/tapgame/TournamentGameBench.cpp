// A 90-second tournament game at 60 frames per second on the player's own game screen, headless: the rival's
// outfit carries three defences (two outfits cover zombie, bite, shield, matrioshka, ink and reverse), the
// four power-up slots hold cooldown power-ups that are clicked whenever their buttons are ready, and the
// player taps the character ten times a second. Figures: time per frame, the real-time multiple against
// the 16.67 ms frame budget, and the heap allocations of the frames (the whole game, and from the
// thirtieth second on, when every defence has had its first turn).

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/probes/ScreenLog.h"
#include "app/ui/UiLookup.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Rect.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "frame/application/ApplicationController.h"
#include "frame/navigation/INavigator.h"
#include "tapgame/defences/DefenseType.h"
#include "tapgame/pimbo/OutfitPart.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tapgame/powerups/Boomerang.h"
#include "tapgame/powerups/PowerUpCanvas.h"
#include "tapgame/powerups/PowerUpGroup.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/BenchSession.h"

namespace {

using tapgame::DefenseType;

constexpr int FPS = 60;
constexpr int GAME_FRAMES = 90 * FPS;
constexpr int TAPS_PER_SECOND = 10;
constexpr int FRAMES_PER_TAP = FPS / TAPS_PER_SECOND;
// Every defence has had its first turn by then; from here on the frames are the game's steady state.
constexpr int STEADY_FROM_FRAME = 30 * FPS;
constexpr int QUIET_AFTER_TAP = 3;
// The screen opens, loads its bundles and lets the character fly in before the first tap.
constexpr int OPEN_FRAMES = 10 * FPS;
constexpr int TAPPING_FINGER = 0;
constexpr int BUTTON_FINGER = 1;
constexpr int THROWING_FINGER = 2;
constexpr std::string_view CHARACTER = "PimboCharacter(Clone)";
// The Samurai's slot: its click freezes the world, and a stroke across the middle of the view marks the cut.
constexpr std::size_t SAMURAI_SLOT = 0;
constexpr engine::Vector2 STROKE_FROM{60.0f, 960.0f};
constexpr engine::Vector2 STROKE_TO{1020.0f, 960.0f};
constexpr int STROKE_FRAMES = FPS / 2;
// The marking time runs out and the cut is shown before the player taps again.
constexpr int CUT_FRAMES = 5 * FPS;
// The Boomerang's slot: its click brings it into the hand, where it is grabbed and swung up to throw it.
constexpr std::size_t BOOMERANG_SLOT = 1;
constexpr int INTO_HAND_FRAMES = FPS / 3;
constexpr int SWING_FRAMES = 12;
constexpr float SWING_STEP_PIXELS = 100.0f;
// A button stays ready while its power-up acts (the Boomerang's while it is in the hand or flies), and a
// second click would undo the first: the player leaves it alone for a while.
constexpr int AFTER_CLICK_FRAMES = 4 * FPS;

// The defences of the rival's outfit, slot by slot.
struct RivalOutfit {
    DefenseType m_top{};
    DefenseType m_bottom{};
    DefenseType m_pet{};
};
constexpr RivalOutfit SHIELD_ZOMBIE_BITE{DefenseType::CompoundShield, DefenseType::Zombie, DefenseType::Bite};
constexpr RivalOutfit REVERSE_MATRIOSHKA_INK{DefenseType::Reverse, DefenseType::Matrioshka, DefenseType::Ink};

// An accessory template whose part carries the defence; it dresses the rival with nothing to show.
template <typename Part> tapgame::OutfitAsset<Part> Accessory(std::string a_name, DefenseType a_defense) {
    auto root = std::make_unique<engine::SceneObject>(a_name);
    root->AddComponent<Part>().SetDefenseType(a_defense);
    return tapgame::OutfitAsset<Part>(std::make_shared<const engine::Template>("Bench/" + a_name, std::move(root)));
}

tapgame::PimboOutfit OutfitOf(const RivalOutfit& a_rival) {
    return tapgame::PimboOutfit(Accessory<tapgame::OutfitTop>("RivalTop", a_rival.m_top),
                                Accessory<tapgame::OutfitBottom>("RivalBottom", a_rival.m_bottom),
                                Accessory<tapgame::OutfitPet>("RivalPet", a_rival.m_pet));
}

// The player's hands during the game: a tap on the character every FRAMES_PER_TAP frames, and a click on
// every power-up button that is ready.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(bench::BenchSession& a_session)
        : m_session(a_session), m_touches(app::ScriptedTouches(a_session.Session())),
          m_canvas(engine::FindObjectOfType<tapgame::PowerUpCanvas>()) {}

    [[nodiscard]] bool HasPowerUpCanvas() const { return m_canvas != nullptr; }

    // The input of the frame about to run.
    void BeforeFrame(int a_frame) {
        if (m_busyFrames > 0) {
            --m_busyFrames;
            return;
        }
        if (a_frame == m_throwAtFrame) ThrowBoomerang();
        if (a_frame % FRAMES_PER_TAP == 0) TapCharacter();
        // A click takes a frame down and one up; the next ready button waits for them.
        if (a_frame % 2 == 0) ClickReadyButton(a_frame);
    }

    [[nodiscard]] int Taps() const noexcept { return m_taps; }
    [[nodiscard]] int Clicks() const noexcept { return m_clicks; }
    [[nodiscard]] int Throws() const noexcept { return m_throws; }

private:
    void TapCharacter() {
        if (!m_character) m_character = engine::Ref<engine::SceneObject>(FindCharacter());
        const engine::SceneObject* character = m_character.Get();
        if (character == nullptr || !character->ActiveInHierarchy()) return;
        const engine::Collider* collider = character->GetComponentInChildren<engine::Collider>();
        const engine::Camera* camera = app::CameraRendering(*character);
        if (collider == nullptr || camera == nullptr) return;
        const engine::Vector3 point =
            camera->WorldToScreenPoint(collider->GetTransform().TransformPoint(collider->Center()));
        if (point.z <= 0.0f) return; // the reversed camera looks away from it
        m_touches.Tap(TAPPING_FINGER, {point.x, point.y});
        ++m_taps;
    }

    void ClickReadyButton(int a_frame) {
        const std::vector<tapgame::ButtonPowerUp>& buttons = m_canvas->Buttons();
        for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
            const engine::ui::Button* control = buttons[slot].Button();
            if (a_frame < m_nextClickFrame[slot] || control == nullptr || !control->IsInteractable() ||
                !control->Object().ActiveInHierarchy())
                continue;
            m_nextClickFrame[slot] = a_frame + AFTER_CLICK_FRAMES;
            m_touches.Tap(BUTTON_FINGER, app::ScreenRectangleOf(control->Object()).Center());
            ++m_clicks;
            if (slot == SAMURAI_SLOT) DrawStroke();
            if (slot == BOOMERANG_SLOT) m_throwAtFrame = a_frame + INTO_HAND_FRAMES;
            return;
        }
    }

    // The stroke starts once the click has frozen the world; nothing else is touched until the cut.
    void DrawStroke() {
        constexpr int CLICK_FRAMES = 2;
        m_touches.Drag(TAPPING_FINGER, STROKE_FROM, STROKE_TO, STROKE_FRAMES, CLICK_FRAMES);
        m_busyFrames = CLICK_FRAMES + STROKE_FRAMES + CUT_FRAMES;
    }

    // A swing up from where the boomerang shows in the hand; its button stays unready until it is back.
    void ThrowBoomerang() {
        const tapgame::Boomerang* boomerang = engine::FindObjectOfType<tapgame::Boomerang>();
        const engine::Camera* camera = boomerang != nullptr ? app::CameraRendering(boomerang->Object()) : nullptr;
        if (camera == nullptr) return;
        const engine::Vector3 place = camera->WorldToScreenPoint(boomerang->GetTransform().Position());
        engine::Vector2 finger{place.x, place.y};
        m_touches.Press(THROWING_FINGER, finger);
        for (int step = 1; step <= SWING_FRAMES; ++step) {
            finger.y += SWING_STEP_PIXELS;
            m_touches.Move(THROWING_FINGER, finger, step);
        }
        m_touches.Release(THROWING_FINGER, SWING_FRAMES + 1);
        ++m_throws;
    }

    engine::SceneObject* FindCharacter() {
        try {
            return &app::FindShownObjectForScript(m_session.Session(), CHARACTER);
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    bench::BenchSession& m_session;
    engine::ScriptedInput& m_touches;
    tapgame::PowerUpCanvas* m_canvas{};
    engine::Ref<engine::SceneObject> m_character{};
    std::array<int, tapgame::PowerUpGroup::SLOT_COUNT> m_nextClickFrame{};
    int m_busyFrames{};
    int m_throwAtFrame{-1};
    int m_throws{};
    int m_taps{};
    int m_clicks{};
};

// Opens the tournament game against the rival, with Samurai, Boomerang, Frozen Time and Mines in the four
// slots, and lets it load; false when the game screen did not open.
bool OpenGame(bench::BenchSession& a_session, const RivalOutfit& a_rival) {
    using tapgame::PowerUps;
    const tapgame::PimboOutfit outfit = OutfitOf(a_rival);
    const tapgame::PowerUpGroup powerUps(PowerUps::PowerUpSamurai, PowerUps::Boomerang, PowerUps::PowerUpFrozenTime,
                                         PowerUps::PowerUpMines);
    frame::ApplicationController::Navigator().MinigameMain(outfit, powerUps, "Rival");
    a_session.GetRuntime().RunFrames(OPEN_FRAMES);
    return app::ScreenLog::ActiveRoute() == std::optional<std::string>("Game-Main");
}

// The measured frames alone, apart so that an instruction count can be taken of them:
//   valgrind --tool=callgrind --toggle-collect='*PlayGame*' pimbo_bench --benchmark_filter=TournamentGame
[[gnu::noinline]] void PlayGame(benchmark::State& a_state, engine::Runtime& a_runtime, ScriptedPlayer& a_player) {
    std::uint64_t allocations = 0;
    std::uint64_t steadyAllocations = 0;
    // Frames at least three after the last tap's press: the tap, its score and its answer are over.
    std::uint64_t quietAllocations = 0;
    int quietFrames = 0;
    int frame = 0;
    for (auto _ : a_state) {
        a_player.BeforeFrame(frame);
        // Only the frame's own allocations count, not the scripted input's.
        const std::uint64_t before = bench::AllocationCount();
        a_runtime.Step();
        const std::uint64_t made = bench::AllocationCount() - before;
        allocations += made;
        if (frame >= STEADY_FROM_FRAME) steadyAllocations += made;
        if (frame >= STEADY_FROM_FRAME && frame % FRAMES_PER_TAP >= QUIET_AFTER_TAP) {
            quietAllocations += made;
            ++quietFrames;
        }
        ++frame;
    }
    a_state.counters["allocs/frame"] = static_cast<double>(allocations) / frame;
    a_state.counters["steady_allocs/frame"] =
        static_cast<double>(steadyAllocations) / std::max(1, frame - STEADY_FROM_FRAME);
    a_state.counters["quiet_allocs/frame"] = static_cast<double>(quietAllocations) / std::max(1, quietFrames);
    // Game seconds per second of the machine: how many games this frame rate would run at once.
    a_state.counters["realtime_x"] = benchmark::Counter(static_cast<double>(frame) / FPS, benchmark::Counter::kIsRate);
}

void BM_TournamentGameFrame(benchmark::State& a_state, RivalOutfit a_rival) {
    bench::BenchSession session;
    if (!bench::ReachHome(session)) {
        a_state.SkipWithError("the session did not reach Home");
        return;
    }
    if (!OpenGame(session, a_rival)) {
        a_state.SkipWithError("the tournament game did not open");
        return;
    }
    ScriptedPlayer player(session);
    if (!player.HasPowerUpCanvas()) {
        a_state.SkipWithError("the game screen shows no power-up buttons");
        return;
    }
    PlayGame(a_state, session.GetRuntime(), player);
    a_state.counters["taps"] = player.Taps();
    a_state.counters["clicks"] = player.Clicks();
    a_state.counters["throws"] = player.Throws();
}
BENCHMARK_CAPTURE(BM_TournamentGameFrame, shield_zombie_bite, SHIELD_ZOMBIE_BITE)
    ->Iterations(GAME_FRAMES)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TournamentGameFrame, reverse_matrioshka_ink, REVERSE_MATRIOSHKA_INK)
    ->Iterations(GAME_FRAMES)
    ->Unit(benchmark::kMicrosecond);

} // namespace

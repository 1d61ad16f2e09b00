// Finding a component on an object, found and not found, against reading a pointer kept in a member: what a
// lookup by type costs. The object carries what a UI button does.

#include <benchmark/benchmark.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiObjects.h"
#include "bench/support/Ratios.h"

namespace {

// Holds one scene object together with a direct pointer to its button, so that the lookups and the
// plain read work on the same setup.
struct ButtonObject {
    engine::SceneObject m_object{"Play"};
    engine::ui::Button* m_button{};

    ButtonObject() {
        (void)engine::ui::EnsureRectTransform(m_object);
        (void)m_object.AddComponent<engine::ui::Image>();
        (void)m_object.AddComponent<engine::ui::LayoutElement>();
        (void)m_object.AddComponent<engine::ui::CanvasGroup>();
        m_button = &m_object.AddComponent<engine::ui::Button>();
    }
};

void BM_GetComponentHit(benchmark::State& a_state) {
    const ButtonObject button;
    for (auto _ : a_state)
        benchmark::DoNotOptimize(button.m_object.GetComponent<engine::ui::Button>());
}
BENCHMARK(BM_GetComponentHit);

// ButtonObject never adds a Toggle, so the search in each iteration ends without the component
// asked for.
void BM_GetComponentMiss(benchmark::State& a_state) {
    const ButtonObject button;
    for (auto _ : a_state)
        benchmark::DoNotOptimize(button.m_object.GetComponent<engine::ui::Toggle>());
}
BENCHMARK(BM_GetComponentMiss);

void BM_MemberRead(benchmark::State& a_state) {
    const ButtonObject button;
    const ButtonObject* held = &button;
    for (auto _ : a_state) {
        // Passing the pointer itself through DoNotOptimize stops the compiler from treating the
        // member as a known value; without it the load could be moved out of the loop and the
        // baseline would measure nothing.
        benchmark::DoNotOptimize(held);
        benchmark::DoNotOptimize(held->m_button);
    }
}
BENCHMARK(BM_MemberRead);

// The second and third strings must match the registered benchmark names exactly, subject first
// and baseline second. No limit is given, so the ratio is printed but cannot fail the run.
const bench::Ratio HIT{"GetComponent found vs member read", "BM_GetComponentHit", "BM_MemberRead"};
const bench::Ratio MISS{"GetComponent not found vs member read", "BM_GetComponentMiss", "BM_MemberRead"};

} // namespace

/*
 * Owns the nodes of all tweens in reusable slots, checks ids against them, advances them and frees
 * them late. Adopt gives a node a slot and a place in m_roots, the list that updates and bulk
 * kills walk in creation order. Retire only marks a node dead, outdates its id and queues its
 * slot; Collect does the freeing once the outermost Scope closes. m_depth counts the open scopes,
 * which is why callbacks may kill any tween, even the one running.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"

namespace engine::tween {
namespace {

// Every live engine has an entry, so that a handle can tell a live engine from a destroyed one whose memory
// may since hold something else. Main thread only, like the engines.
struct RegisteredEngine {
    // Null marks the entry as free for the next engine.
    TweenEngine* m_engine{};
    std::uint16_t m_generation{1};
};

// The engine's constructor calls this, so the registry is complete before any engine is and, among
// static objects, is destroyed after them; their destructors can still use it.
std::vector<RegisteredEngine>& Registry() {
    static std::vector<RegisteredEngine> s_registry;
    return s_registry;
}

// Wraps past zero, so no generation in use is ever 0: for 16 bits, 65534 gives 65535 and 65535
// gives 1.
template <typename T> T NextGeneration(T a_generation) {
    return a_generation == std::numeric_limits<T>::max() ? T{1} : static_cast<T>(a_generation + 1);
}

} // namespace

TweenEngine::TweenEngine() {
    std::vector<RegisteredEngine>& registry = Registry();
    // Reuses the first free entry. If an engine at index 0 with generation 1 was destroyed, the
    // next one takes index 0 with generation 2, and ids of the old engine fail in Find.
    const auto freeEntry = std::ranges::find(registry, nullptr, &RegisteredEngine::m_engine);
    if (freeEntry == registry.end()) {
        registry.push_back(RegisteredEngine{});
        m_registryIndex = static_cast<std::uint16_t>(registry.size() - 1);
    } else {
        m_registryIndex = static_cast<std::uint16_t>(freeEntry - registry.begin());
    }
    registry[m_registryIndex].m_engine = this;
    m_registryGeneration = registry[m_registryIndex].m_generation;
}

TweenEngine::~TweenEngine() {
    RegisteredEngine& entry = Registry()[m_registryIndex];
    entry.m_engine = nullptr;
    entry.m_generation = NextGeneration(entry.m_generation);
    // No callback runs from here on: handles no longer find this engine, and the nodes die without notice.
    ++m_depth;
    // The raw pointers go before the nodes they point to. With the depth raised for good, a scope
    // that closes while nodes are destroyed can't start Collect.
    m_roots.clear();
    m_slots.clear();
}

TweenEngine& TweenEngine::Shared() {
    static TweenEngine s_shared;
    return s_shared;
}

TweenEngine::Scope::~Scope() {
    // Only the outermost scope frees; a nested one takes the depth from 2 to 1 and leaves the
    // garbage alone.
    if (--m_engine.m_depth == 0) m_engine.Collect();
}

TweenId TweenEngine::Adopt(std::unique_ptr<detail::TweenNode> a_node) {
    std::uint32_t index = 0;
    if (m_freeSlots.empty()) {
        index = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    } else {
        index = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    // Taken after emplace_back, which may move the slots. The nodes are on the heap and keep their
    // addresses, so m_roots can hold plain pointers.
    Slot& slot = m_slots[index];
    const TweenId id{index, slot.m_generation, m_registryIndex, m_registryGeneration};
    a_node->SetId(id);
    m_roots.push_back(a_node.get());
    slot.m_node = std::move(a_node);
    return id;
}

Sequence TweenEngine::NewSequence() {
    return Sequence(Adopt(std::make_unique<detail::SequenceNode>(*this)));
}

detail::TweenNode* TweenEngine::Find(TweenId a_id) {
    if (!a_id) return nullptr;
    const std::vector<RegisteredEngine>& registry = Registry();
    if (a_id.m_engine >= registry.size()) return nullptr;
    const RegisteredEngine& entry = registry[a_id.m_engine];
    // Must pass before m_engine is dereferenced: the entry may be free, or taken over by a later
    // engine.
    if (entry.m_engine == nullptr || entry.m_generation != a_id.m_engineGeneration) return nullptr;
    const std::vector<Slot>& slots = entry.m_engine->m_slots;
    if (a_id.m_slot >= slots.size()) return nullptr;
    const Slot& slot = slots[a_id.m_slot];
    if (slot.m_generation != a_id.m_generation || !slot.m_node || slot.m_node->IsKilled()) return nullptr;
    return slot.m_node.get();
}

void TweenEngine::Retire(detail::TweenNode& a_node, detail::Callbacks a_hooks) {
    // Keeps a slot from being queued twice, which would later put its index on the free list twice
    // and give two tweens the same slot.
    if (a_node.IsKilled()) return;
    const Scope scope(*this);
    // Marked before any callback runs, so an OnKill that kills the same tween again has no effect.
    // The slot reference below is also finished with by then, as a callback may add tweens and
    // move m_slots.
    a_node.MarkKilled();
    Slot& slot = m_slots[a_node.Id().m_slot];
    slot.m_generation = NextGeneration(slot.m_generation);
    m_garbage.push_back(a_node.Id().m_slot);
    // Children are retired first, so their OnKill callbacks run before the sequence's own.
    if (a_node.IsSequence())
        static_cast<detail::SequenceNode&>(a_node).ForEachChild(
            [&](detail::TweenNode& a_child) { Retire(a_child, a_hooks); });
    if (a_hooks == detail::Callbacks::Run) a_node.NotifyKill();
}

void TweenEngine::Kill(detail::TweenNode& a_node, KillMode a_mode) {
    const Scope scope(*this);
    if (a_mode == KillMode::Complete)
        a_node.Complete();
    else
        Retire(a_node, detail::Callbacks::Run);
}

int TweenEngine::KillTarget(const void* a_target, KillMode a_mode) {
    // A null key matches nothing, not even tweens whose target is null.
    if (a_target == nullptr) return 0;
    const Scope scope(*this);
    int killed = 0;
    // By index: OnKill and OnComplete may make new tweens, which land behind the ones looked at.
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenNode& node = *m_roots[i];
        // A tween that joined a sequence can linger in m_roots until Collect next has garbage to
        // free, so the parent has to be checked here.
        if (node.IsKilled() || node.Parent() != nullptr || node.Target() != a_target) continue;
        Kill(node, a_mode);
        ++killed;
    }
    return killed;
}

// Tweens made by the callbacks of this call lie beyond count and survive it.
int TweenEngine::KillAll(KillMode a_mode) {
    const Scope scope(*this);
    int killed = 0;
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenNode& node = *m_roots[i];
        if (node.IsKilled() || node.Parent() != nullptr) continue;
        Kill(node, a_mode);
        ++killed;
    }
    return killed;
}

void TweenEngine::Clear() {
    const Scope scope(*this);
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i)
        if (m_roots[i]->Parent() == nullptr) Retire(*m_roots[i], detail::Callbacks::Skip);
}

bool TweenEngine::IsTweening(const void* a_target) const {
    return a_target != nullptr && std::ranges::any_of(m_roots, [a_target](const detail::TweenNode* a_node) {
               return !a_node->IsKilled() && a_node->Parent() == nullptr && a_node->Target() == a_target;
           });
}

// Counts slots instead of roots to include children: a sequence holding two tweens counts as
// three.
std::size_t TweenEngine::ActiveCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(m_slots, [](const Slot& a_slot) { return a_slot.m_node && !a_slot.m_node->IsKilled(); }));
}

void TweenEngine::Update(double a_scaledDelta, double a_unscaledDelta) {
    if (m_updating) {
        Log::Warning("tween: Update was called from a tween callback and ignored; the engine updates once per frame");
        return;
    }
    const Scope scope(*this);
    m_updating = true;
    // Tweens made by callbacks of this update land behind `count` and wait for the next one.
    const std::size_t count = m_roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenNode& node = *m_roots[i];
        if (node.IsKilled() || node.Parent() != nullptr) continue;
        // Callbacks run in here may kill this node or others; the scope above keeps their memory
        // until the loop is over.
        node.Advance(a_scaledDelta, a_unscaledDelta);
    }
    m_updating = false;
}

void TweenEngine::Collect() {
    if (m_depth > 0 || m_garbage.empty()) return;
    // Freeing a node destroys its callbacks and what they captured, which may kill further tweens; those are
    // freed by the next round of the loop.
    ++m_depth;
    while (!m_garbage.empty()) {
        // Runs while the killed nodes still exist, since the test reads them and their pointers
        // must leave m_roots before they are freed.
        std::erase_if(
            m_roots, [](const detail::TweenNode* a_node) { return a_node->IsKilled() || a_node->Parent() != nullptr; });
        for (const std::uint32_t index : m_garbage) {
            // Moved aside rather than destroyed here, because a destructor may kill or make tweens
            // and so change m_garbage and m_slots during this loop.
            m_dying.push_back(std::move(m_slots[index].m_node));
            m_freeSlots.push_back(index);
        }
        // Emptied before m_dying, so that slots queued by the destructors below are kept for the
        // next round.
        m_garbage.clear();
        m_dying.clear();
    }
    --m_depth;
}

} // namespace engine::tween

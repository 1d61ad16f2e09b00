/*
 * Checks that the probe can tell from a class alone which step hooks it overrides, at any access
 * level and through a base class. Small component classes each override a different selection, and
 * Names turns the resulting set into words that can be compared.
 */
#include "engine/core/StepHooks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"

namespace engine {
namespace {

class Quiet : public CopyableComponent<Quiet> {};

class PublicFrame : public CopyableComponent<PublicFrame> {
public:
    void OnFrame() override {}
};

class ProtectedAfterFrame : public CopyableComponent<ProtectedAfterFrame> {
protected:
    void OnAfterFrame() override {}
};

class PrivateFocus : public CopyableComponent<PrivateFocus> {
private:
    void OnFocus(bool) override {}
};

// Inherits a private override and adds a public one.
class PauseAfterPrivateFocus : public CopyableComponent<PauseAfterPrivateFocus, PrivateFocus> {
public:
    void OnPause(bool) override {}
};

// Overrides each of the six hooks named in Names, so its set must equal the full one.
class AllSteps : public CopyableComponent<AllSteps> {
protected:
    void OnFirstRun() override {}
    void OnFrame() override {}
    void OnAfterFrame() override {}
    void OnPhysicsStep() override {}
    void OnFocus(bool) override {}
    void OnPause(bool) override {}
};

// The index is cast to a StepHook, so the names must stand in the order of that enumeration. A new
// hook needs its name at the matching place.
std::vector<std::string> Names(StepHookSet a_hooks) {
    static constexpr const char* kNames[] = {"FirstRun", "Frame", "AfterFrame", "PhysicsStep", "Focus", "Pause"};
    std::vector<std::string> names;
    for (std::size_t index = 0; index < STEP_HOOK_COUNT; ++index)
        if (a_hooks.Has(static_cast<StepHook>(index))) names.emplace_back(kNames[index]);
    return names;
}

using Hooks = std::vector<std::string>;

TEST(StepHookProbeTest, FindsTheHooksAClassOverridesWhereverItDeclaresThem) {
    EXPECT_EQ(Names(StepHookProbe::Of<Quiet>()), Hooks{});
    EXPECT_EQ(Names(StepHookProbe::Of<PublicFrame>()), Hooks{"Frame"});
    EXPECT_EQ(Names(StepHookProbe::Of<ProtectedAfterFrame>()), Hooks{"AfterFrame"});
    EXPECT_EQ(Names(StepHookProbe::Of<PrivateFocus>()), Hooks{"Focus"});
    // The private OnFocus of the base counts as well, and the names follow the enumeration.
    EXPECT_EQ(Names(StepHookProbe::Of<PauseAfterPrivateFocus>()), (Hooks{"Focus", "Pause"}));
    EXPECT_EQ(StepHookProbe::Of<AllSteps>(), StepHookSet::All());
}

} // namespace
} // namespace engine

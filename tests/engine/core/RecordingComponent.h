#pragma once
// Test helpers: a component that writes every hook it receives into a shared record, with optional
// actions per hook, and a fixture that owns a current runtime.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine::test {

class HookRecord {
public:
    void Add(std::string a_entry) { m_entries.push_back(std::move(a_entry)); }
    // The entries so far, leaving the record empty.
    std::vector<std::string> Take() { return std::exchange(m_entries, {}); }
    [[nodiscard]] const std::vector<std::string>& Entries() const { return m_entries; }

private:
    std::vector<std::string> m_entries;
};

class RecordingComponent : public CopyableComponent<RecordingComponent> {
public:
    explicit RecordingComponent(HookRecord& a_record, std::string a_label = {})
        : m_record(&a_record), m_label(std::move(a_label)) {}

    // Runs a_action inside the hook after recording it; "OnFocus" and "OnPause" cover both values.
    void On(const std::string& a_hook, std::function<void()> a_action) { m_actions[a_hook] = std::move(a_action); }
    void SetRecordSteps(bool a_record) { m_recordSteps = a_record; }

protected:
    void OnCreate() override { Record("OnCreate", true); }
    void OnEnable() override { Record("OnEnable", true); }
    void OnFirstRun() override { Record("OnFirstRun", true); }
    void OnFrame() override { Record("OnFrame", m_recordSteps); }
    void OnAfterFrame() override { Record("OnAfterFrame", m_recordSteps); }
    void OnPhysicsStep() override { Record("OnPhysicsStep", m_recordSteps); }
    void OnDisable() override { Record("OnDisable", true); }
    void OnDestroy() override { Record("OnDestroy", true); }
    void OnFocus(bool a_hasFocus) override { Record(a_hasFocus ? "OnFocus(true)" : "OnFocus(false)", true, "OnFocus"); }
    void OnPause(bool a_paused) override { Record(a_paused ? "OnPause(true)" : "OnPause(false)", true, "OnPause"); }

private:
    void Record(const std::string& a_hook, bool a_write, const std::string& a_actionKey = {}) {
        if (a_write) m_record->Add((m_label.empty() ? Object().Name() : m_label) + "." + a_hook);
        const auto action = m_actions.find(a_actionKey.empty() ? a_hook : a_actionKey);
        if (action != m_actions.end()) action->second();
    }

    HookRecord* m_record;
    std::string m_label;
    std::map<std::string, std::function<void()>> m_actions;
    bool m_recordSteps{true};
};

// A current runtime for one test; torn down, hooks included, before the record goes.
class RuntimeFixture : public testing::Test {
protected:
    [[nodiscard]] Scene& ActiveScene() { return m_runtime.ActiveScene(); }
    RecordingComponent& AddRecorder(SceneObject& a_object, std::string a_label = {}) {
        return a_object.AddComponent<RecordingComponent>(m_record, std::move(a_label));
    }

    HookRecord m_record;
    Runtime m_runtime;
    RuntimeScope m_scope{m_runtime};
};

} // namespace engine::test

#pragma once
// Test helpers for templates: a registered component with a field of every kind that records its hooks,
// and a fixture that registers it, points Resources at the test data and restores both afterwards.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/AssetRef.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Resources.h"
#include "engine/core/TemplateRef.h"
#include "tests/engine/core/RecordingComponent.h"
#include "tests/support/BuildPaths.h"

namespace engine::test {

enum class Mood { Calm = 0, Angry = 3 };

// An asset type of the tests' own, resolved by sources the tests plug in.
struct Sticker {
    std::string m_name;
};

} // namespace engine::test

template <> struct engine::EnumNames<engine::test::Mood> {
    static constexpr std::array<std::pair<std::string_view, engine::test::Mood>, 2> VALUES{
        {{"Calm", engine::test::Mood::Calm}, {"Angry", engine::test::Mood::Angry}}};
};

namespace engine::test {

class Probe : public CopyableComponent<Probe> {
public:
    static auto SerializedFields() {
        return json::FieldList(json::Field("m_label", &Probe::m_label), json::Field("m_flag", &Probe::m_flag),
                               json::Field("m_count", &Probe::m_count), json::Field("m_speed", &Probe::m_speed),
                               json::Field("m_mood", &Probe::m_mood), json::Field("m_size", &Probe::m_size),
                               json::Field("m_offset", &Probe::m_offset), json::Field("m_tint4", &Probe::m_tint4),
                               json::Field("m_turn", &Probe::m_turn), json::Field("m_color", &Probe::m_color),
                               json::Field("m_area", &Probe::m_area), json::Field("m_steps", &Probe::m_steps),
                               json::Field("m_target", &Probe::m_target), json::Field("m_peer", &Probe::m_peer),
                               json::Field("m_pivot", &Probe::m_pivot), json::Field("m_peers", &Probe::m_peers),
                               json::Field("m_row", &Probe::m_row), json::Field("m_sticker", &Probe::m_sticker),
                               json::Field("m_box", &Probe::m_box),
                               json::Field("m_plainSticker", &Probe::m_plainSticker));
    }

    // Where every Probe writes its hooks while a fixture is alive.
    static inline HookRecord* s_record{};

    std::string m_label;
    bool m_flag{};
    int m_count{};
    float m_speed{};
    Mood m_mood{Mood::Calm};
    Vector2 m_size{};
    Vector3 m_offset{};
    Vector4 m_tint4{};
    Quaternion m_turn{};
    Color m_color{};
    Rect m_area{};
    std::vector<int> m_steps;
    Ref<SceneObject> m_target;
    Ref<Probe> m_peer;
    Ref<Transform> m_pivot;
    std::vector<Ref<Probe>> m_peers;
    TemplateRef m_row;
    AssetRef<Sticker> m_sticker;
    Bounds m_box{};
    std::shared_ptr<Sticker> m_plainSticker;

protected:
    void OnCreate() override { Record("OnCreate"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }

private:
    void Record(const char* a_hook) const {
        if (s_record != nullptr) s_record->Add((m_label.empty() ? Object().Name() : m_label) + "." + a_hook);
    }
};

// A second registered type, for references that name their component.
class Tagger : public CopyableComponent<Tagger> {};

class TemplateFixture : public RuntimeFixture {
protected:
    TemplateFixture() {
        RegisterEngineComponents();
        ComponentRegistry::Register<Probe>("Probe");
        ComponentRegistry::Register<Tagger>("Tagger");
        Probe::s_record = &m_record;
        Resources::SetRoot(std::filesystem::path(PIMBO_SOURCE_DIR) / "tests/engine/core/data");
    }
    ~TemplateFixture() override {
        Resources::SetRoot({});
        Probe::s_record = nullptr;
        ComponentRegistry::Unregister("Probe");
        ComponentRegistry::Unregister("Tagger");
    }
};

} // namespace engine::test

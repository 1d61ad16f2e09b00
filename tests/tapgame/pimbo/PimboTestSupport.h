#pragma once
// Test helpers for the character: the character template as the game's is laid out (bare pieces, pet
// anchor, collider, animator, three tap effects), accessory templates made in code, a behaviour that
// records what the stack asks of it, and a fixture on the tap-game frame's AR rig.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineComponents.h"
#include "engine/core/Objects.h"
#include "engine/core/Template.h"
#include "engine/core/TemplateReader.h"
#include "engine/json/Json.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/tween/TweenEngine.h"
#include "tapgame/games/ParticleFlipper.h"
#include "tapgame/pimbo/OutfitPart.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboBehaviour.h"
#include "tapgame/pimbo/PimboComponents.h"
#include "tapgame/pimbo/PimboOutfit.h"
#include "tests/tapgame/frame/TapGameTestSupport.h"

namespace tapgame::test {

using Calls = std::vector<std::string>;

// A behaviour with chosen factors and owning steps, writing each call into a shared record as
// "name.Call".
struct BehaviourSettings {
    float m_scale{1.0f};
    float m_speed{1.0f};
    bool m_invulnerable{};
    bool m_ownsUpdate{};
    bool m_ownsHit{};
    // Raises its own OnKill during its next side-effect step.
    bool m_killsItselfOnUpdate{};
};

class RecordingBehaviour final : public PimboBehaviour {
public:
    using Settings = BehaviourSettings;

    RecordingBehaviour(Calls& a_calls, std::string a_name, Settings a_settings = {})
        : m_calls(a_calls), m_name(std::move(a_name)), m_settings(a_settings) {}

    [[nodiscard]] float Scale() const override { return m_settings.m_scale; }
    [[nodiscard]] float Speed() const override { return m_settings.m_speed; }
    [[nodiscard]] bool Invulnerable() const override { return m_settings.m_invulnerable; }
    void OnAdd() override { Record("OnAdd"); }
    void NonInterrumptingUpdate() override {
        Record("Update");
        if (m_settings.m_killsItselfOnUpdate) Kill();
    }
    void NonInterrumptingHit(DamageType /*a_type*/) override { Record("Hit"); }
    [[nodiscard]] std::shared_ptr<IPimboBehaviour> CloneOnDuplicate() override { return nullptr; }
    void OnPimboDestroyed() override { Record("OnPimboDestroyed"); }

    void Leave() { Kill(); }
    void ScorePoint() const { Score(); }

protected:
    [[nodiscard]] Callback InterrumptingUpdate() override {
        if (!m_settings.m_ownsUpdate) return {};
        return [this] { Record("OwnUpdate"); };
    }
    [[nodiscard]] Callback InterrumptingTap() override {
        if (!m_settings.m_ownsHit) return {};
        return [this] { Record("OwnHit"); };
    }

private:
    void Record(const std::string& a_call) { m_calls.push_back(m_name + "." + a_call); }

    Calls& m_calls;
    std::string m_name;
    Settings m_settings;
};

// An accessory template with its part, set up by a_setUp.
template <typename Part, typename SetUp> OutfitAsset<Part> Accessory(const std::string& a_name, SetUp&& a_setUp) {
    auto root = std::make_unique<engine::SceneObject>(a_name);
    a_setUp(root->AddComponent<Part>());
    return OutfitAsset<Part>(std::make_shared<const engine::Template>("Tests/" + a_name, std::move(root)));
}
template <typename Part> OutfitAsset<Part> Accessory(const std::string& a_name) {
    return Accessory<Part>(a_name, [](Part&) {});
}
inline OutfitAsset<OutfitTop> Top(const std::string& a_name, OutfitTop::Type a_type, bool a_ears, bool a_eyes) {
    return Accessory<OutfitTop>(a_name, [&](OutfitTop& a_top) { a_top.SetLook(a_type, a_ears, a_eyes); });
}
inline OutfitAsset<OutfitBottom> Bottom(const std::string& a_name, bool a_bottom, bool a_mouth) {
    return Accessory<OutfitBottom>(a_name, [&](OutfitBottom& a_part) { a_part.SetLook(a_bottom, a_mouth); });
}

// The character template: a collider, bare pieces under "Body", a pet anchor and three tap effects.
inline constexpr std::string_view CHARACTER_TEMPLATE = R"({
  "components": [
    {"type": "SphereCollider", "fields": {"m_radius": 0.5}},
    {"type": "Pimbo", "fields": {
      "m_particlesTap": ["Tests/TapCommon", "Tests/TapSpecialA", "Tests/TapSpecialB"],
      "m_originalTop": "Body/Top", "m_originalEars": "Body/Ears", "m_originalEyes": "Body/Eyes",
      "m_originalMouth": "Body/Mouth", "m_originalBottom": "Body/Bottom", "m_petAnchor": "Body/PetAnchor"}}
  ],
  "children": [
    {"name": "Body", "children": [
      {"name": "Top"}, {"name": "Ears"}, {"name": "Eyes"}, {"name": "Mouth"}, {"name": "Bottom"}, {"name": "PetAnchor"}
    ]}
  ]
})";

class PimboFixture : public TapGameFixture {
protected:
    PimboFixture() {
        engine::RegisterEngineComponents();
        RegisterPimboComponents();
        for (const char* name : {"TapCommon", "TapSpecialA", "TapSpecialB"})
            m_effects.push_back(Effect(name));
        m_characterTemplate = ReadCharacter(CHARACTER_TEMPLATE);
    }
    ~PimboFixture() override { engine::tween::TweenEngine::Shared().Clear(); }

    // A character template read from a description; its tap effects are the fixture's.
    std::shared_ptr<const engine::Template> ReadCharacter(std::string_view a_description) {
        return std::make_shared<const engine::Template>(
            "Tests/Pimbo",
            engine::TemplateReader::Read(engine::json::Parse(a_description), "Tests/Pimbo", "Pimbo",
                                         [this](std::string_view a_path) { return FindEffect(a_path); }));
    }

    // A character in the scene, constructed with a_model unless it is null.
    Pimbo& NewPimbo(const std::shared_ptr<PimboModel>& a_model, engine::SceneObject* a_parent = nullptr) {
        Pimbo& pimbo = *engine::Instantiate(*m_characterTemplate, a_parent).GetComponent<Pimbo>();
        if (a_model) pimbo.Construct(a_model);
        return pimbo;
    }

    std::shared_ptr<const engine::Template> m_characterTemplate;
    std::vector<std::shared_ptr<const engine::Template>> m_effects;

private:
    static std::shared_ptr<const engine::Template> Effect(const std::string& a_name) {
        auto root = std::make_unique<engine::SceneObject>(a_name);
        root->AddComponent<ParticleFlipper>();
        root->AddComponent<engine::ParticleSystemRenderer>();
        return std::make_shared<const engine::Template>("Tests/" + a_name, std::move(root));
    }
    std::shared_ptr<const engine::Template> FindEffect(std::string_view a_path) const {
        for (const auto& effect : m_effects)
            if (effect->Path() == a_path) return effect;
        return nullptr;
    }
};

} // namespace tapgame::test

#pragma once
// Test helpers for the defences: a defence of each timer scheme that notes the game time of its
// switches, and a fixture with a main game and characters on the tap-game frame's AR rig that plays
// frames of a quarter of a second, plays the game's sounds on sources of its own, and writes the
// defences' bundles into its streaming-assets folder.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/StreamingAssets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "engine/tween/TweenSystem.h"
#include "services/assetbundles/AssetBundleManager.h"
#include "services/assetbundles/IABPreloadable.h"

#include "services/ar/ARManager.h"
#include "services/assetbundles/AssetBundleQuery.h"
#include "tapgame/defences/TimedConditionedDefense.h"
#include "tapgame/defences/TimedDefense.h"
#include "tapgame/games/MainGameModel.h"
#include "tapgame/pimbo/DressingManager.h"
#include "tapgame/pimbo/MainGamePimboModel.h"
#include "tapgame/powerups/IPowerUpManager.h"
#include "tests/tapgame/pimbo/PimboTestSupport.h"

namespace tapgame::test {

// The game time of a defence's switches, in seconds.
struct Switches {
    std::vector<float> m_activations{};
    std::vector<float> m_deactivations{};
};

class RecordingTimedDefense final : public TimedDefense {
public:
    RecordingTimedDefense(const float& a_clock, float a_firstActivation, float a_timeBetweenActivations,
                          float a_duration)
        : TimedDefense(a_firstActivation, a_timeBetweenActivations, a_duration), m_clock(a_clock) {}

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Zombie; }
    void KillAndRestart() override {}
    [[nodiscard]] const Switches& Seen() const noexcept { return m_switches; }
    [[nodiscard]] int OwnSteps() const noexcept { return m_ownSteps; }

protected:
    void OnActivate() override { m_switches.m_activations.push_back(m_clock); }
    void OnDeactivate() override { m_switches.m_deactivations.push_back(m_clock); }
    // Counts only frames in which the timed step has already run, so it sees the switch of its frame.
    void AfterTimedStep() override { ++m_ownSteps; }

private:
    const float& m_clock;
    Switches m_switches{};
    int m_ownSteps{};
};

class RecordingConditionedDefense final : public TimedConditionedDefense {
public:
    RecordingConditionedDefense(const float& a_clock, float a_firstActivation, float a_timeToActivate)
        : TimedConditionedDefense(a_firstActivation, a_timeToActivate), m_clock(a_clock) {}

    [[nodiscard]] DefenseType WhatDefense() const override { return DefenseType::Bite; }
    void KillAndRestart() override {}
    [[nodiscard]] const Switches& Seen() const noexcept { return m_switches; }

protected:
    void OnActivate() override { m_switches.m_activations.push_back(m_clock); }

private:
    const float& m_clock;
    Switches m_switches{};
};

class DefenseFixture : public PimboFixture {
protected:
    DefenseFixture() {
        engine::tween::TweenSystem::Install(m_runtime);
        engine::StreamingAssets::SetRoot(m_folder.Path());
        std::filesystem::create_directories(engine::StreamingAssets::BundlesFolder());
    }
    ~DefenseFixture() override {
        MainGameModel::SetSlowdownSpeed(1.0f);
        services::AssetBundleManager::BundleStorage().UnloadAll();
        for (const std::shared_ptr<engine::AssetBundle>& bundle : engine::AssetBundle::GetAllLoadedAssetBundles())
            bundle->Unload(engine::UnloadMode::KeepLoadedObjects);
        engine::StreamingAssets::SetRoot({});
    }

    // A bundle of empty object templates and one-second clips of those names.
    void WriteBundle(const std::string& a_bundle, const std::vector<std::string_view>& a_templates,
                     const std::vector<std::string_view>& a_clips) {
        std::vector<NamedTemplate> empty;
        for (const std::string_view name : a_templates)
            empty.push_back({name, R"({"components": []})"});
        WriteBundleOf(a_bundle, empty, a_clips);
    }
    // A template of a bundle: its name and its description.
    struct NamedTemplate {
        std::string_view m_name;
        std::string_view m_description;
    };
    void WriteBundleOf(const std::string& a_bundle, const std::vector<NamedTemplate>& a_templates,
                       const std::vector<std::string_view>& a_clips) {
        engine::BundleWriter writer(a_bundle);
        for (const NamedTemplate& entry : a_templates)
            writer.Add(std::string(entry.m_name), engine::AssetKind::Template, Bytes(entry.m_description));
        for (const std::string_view name : a_clips)
            writer.Add(std::string(name), engine::AssetKind::AudioClip,
                       Bytes(R"({"length": 1.0, "frequency": 22050, "channels": 1})"));
        const std::vector<std::uint8_t> bytes = writer.Build();
        std::ofstream(engine::StreamingAssets::BundlesFolder() / a_bundle, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Runs the defence's requests in one query, as the game does, until it ends.
    void Preload(services::IABPreloadable& a_defense) {
        bool ended = false;
        const std::shared_ptr<services::AssetBundleQuery> query =
            m_loader.LoadUncoordinated([&ended] { ended = true; });
        a_defense.PreloadNeededAssets(*query);
        query->Start();
        for (int frame = 0; frame < 100 && !ended; ++frame)
            m_runtime.Step(FRAME);
        ASSERT_TRUE(ended);
    }

    // The game's sounds: each clip played gets a playing source of its own, and its name ("" for none)
    // is noted in m_soundsPlayed.
    void BindSounds(MainGameModel& a_game) {
        a_game.PlaySound().Bind(m_view, [this](std::shared_ptr<const engine::AudioClip> a_clip) {
            m_soundsPlayed.push_back(a_clip ? a_clip->name : "");
            auto& source = m_speaker.AddComponent<engine::AudioSource>();
            source.SetClip(std::move(a_clip));
            source.Play();
            return &source;
        });
    }

    std::unique_ptr<MainGameModel> NewMainGame(std::unique_ptr<IDefenseManager> a_defenses = nullptr,
                                               std::unique_ptr<IPowerUpManager> a_powerUps = nullptr,
                                               std::unique_ptr<IDressingManager> a_dressing = nullptr) {
        return std::make_unique<MainGameModel>(m_navigator, std::make_unique<services::ARManager>(), m_authentication,
                                               nullptr, std::move(a_powerUps), std::move(a_defenses),
                                               std::move(a_dressing), nullptr, nullptr);
    }
    // A dressing manager whose main outfit is a_outfit, loading nothing else.
    static std::unique_ptr<IDressingManager> Dressing(PimboOutfit a_outfit) {
        return std::make_unique<DressingManager>(std::make_unique<services::AssetBundleManager>(), std::move(a_outfit));
    }

    // Frames of play until a_seconds of real time have passed, each running a_step after the engine's.
    template <typename Step> void Play(float a_seconds, Step&& a_step) {
        const float end = m_clock + a_seconds;
        while (m_clock < end - 1e-4f) {
            m_runtime.Step(FRAME);
            m_clock += static_cast<float>(FRAME);
            a_step();
        }
    }

    // Frames of play, each running the defences' step after the engine's.
    void PlayDefences(IDefenseManager& a_defenses, float a_seconds) {
        Play(a_seconds, [&a_defenses] { a_defenses.Update(); });
    }
    // How many of the sounds played have names that start with a_prefix.
    [[nodiscard]] int Heard(std::string_view a_prefix) const {
        int heard = 0;
        for (const std::string& sound : m_soundsPlayed)
            heard += sound.rfind(a_prefix, 0) == 0 ? 1 : 0;
        return heard;
    }

    // A character of the game, started: its stack is initialised.
    std::shared_ptr<MainGamePimboModel> GamePimbo(MainGameModel& a_game) {
        Pimbo& pimbo = NewPimbo(nullptr);
        std::shared_ptr<MainGamePimboModel> character = a_game.PimboModel(pimbo);
        pimbo.Construct(character);
        m_runtime.Step(FRAME);
        return character;
    }

    // The real time played, in seconds.
    float m_clock{};
    services::AssetBundleManager m_loader;
    engine::Lifetime m_view;
    engine::SceneObject& m_speaker{ActiveScene().CreateObject("Speaker")};
    std::vector<std::string> m_soundsPlayed;

private:
    static std::vector<std::uint8_t> Bytes(std::string_view a_text) { return {a_text.begin(), a_text.end()}; }
};

} // namespace tapgame::test

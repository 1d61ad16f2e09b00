#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace tapgame {

// The clips of the tap games, set in the game screens' templates.
//
//   audio.PlayMusic(music.BriefingTheme());        // the main game in Intro
//   model.PlaySound()(sounds.ClockTenSeconds());   // every tap game, ten seconds before the end
//
// Main thread only.

class MainMusicCollection final : public engine::CopyableComponent<MainMusicCollection> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_briefingTheme", &MainMusicCollection::m_briefingTheme),
                                       Field("m_musicMain", &MainMusicCollection::m_musicMain),
                                       Field("m_musicMain90Sec", &MainMusicCollection::m_musicMain90Sec));
    }

    // The main game in Intro; the classic game at its start, looping.
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& BriefingTheme() const { return m_briefingTheme.Shared(); }
    // The classic game from the start of play, looping.
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& MusicMain() const { return m_musicMain.Shared(); }
    // The main game from the start of play.
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& MusicMain90Sec() const { return m_musicMain90Sec.Shared(); }

private:
    engine::AssetRef<engine::AudioClip> m_briefingTheme{};
    engine::AssetRef<engine::AudioClip> m_musicMain{};
    engine::AssetRef<engine::AudioClip> m_musicMain90Sec{};
};

class MainSoundCollection final : public engine::CopyableComponent<MainSoundCollection> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_initGameAlarm", &MainSoundCollection::m_initGameAlarm),
                                       Field("m_endGameClosingDoors", &MainSoundCollection::m_endGameClosingDoors),
                                       Field("m_clockTenSeconds", &MainSoundCollection::m_clockTenSeconds),
                                       Field("m_threeLastSeconds", &MainSoundCollection::m_threeLastSeconds));
    }

    // The main game in Preloading.
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& InitGameAlarm() const { return m_initGameAlarm.Shared(); }
    // The main game, 4.5 s into its closing.
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& EndGameClosingDoors() const {
        return m_endGameClosingDoors.Shared();
    }
    // Every tap game, ten and three seconds before the end.
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& ClockTenSeconds() const {
        return m_clockTenSeconds.Shared();
    }
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& ThreeLastSeconds() const {
        return m_threeLastSeconds.Shared();
    }

private:
    engine::AssetRef<engine::AudioClip> m_initGameAlarm{};
    engine::AssetRef<engine::AudioClip> m_endGameClosingDoors{};
    engine::AssetRef<engine::AudioClip> m_clockTenSeconds{};
    engine::AssetRef<engine::AudioClip> m_threeLastSeconds{};
};

// The tutorial's themes; no game plays them.
class TutorialMusicCollection final : public engine::CopyableComponent<TutorialMusicCollection> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("m_briefingTheme", &TutorialMusicCollection::m_briefingTheme),
                                       Field("m_musicMain", &TutorialMusicCollection::m_musicMain),
                                       Field("m_musicGold", &TutorialMusicCollection::m_musicGold));
    }

    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& BriefingTheme() const { return m_briefingTheme.Shared(); }
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& MusicMain() const { return m_musicMain.Shared(); }
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& MusicGold() const { return m_musicGold.Shared(); }

private:
    engine::AssetRef<engine::AudioClip> m_briefingTheme{};
    engine::AssetRef<engine::AudioClip> m_musicMain{};
    engine::AssetRef<engine::AudioClip> m_musicGold{};
};

} // namespace tapgame

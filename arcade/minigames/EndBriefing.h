#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Lifetime;
class SceneObject;
struct AudioClip;
namespace ui {
class Image;
}
} // namespace engine

namespace tapgame {
class TapperAudioSources;
}

namespace arcade {

// What an arcade game that opens on a briefing hands over when play starts: the music playing over the
// briefing, the game's main theme, the overlay that fades out and the briefing's object, hidden once it has.
// Any of them may be missing; what is missing is skipped.
struct Briefing {
    engine::AudioSource* m_theme{};
    std::shared_ptr<const engine::AudioClip> m_mainTheme{};
    engine::ui::Image* m_overlay{};
    engine::SceneObject* m_object{};
};

// The step both briefing games take at the start of play: the briefing's theme stops, the main theme plays
// on a free music source, and the overlay fades out over a second, after which the briefing's object is
// hidden; the fade dies with a_owner.
//
//   m_music = EndBriefing(AudioSources(), {m_music.Get(), music.MusicMain().Shared(), m_overlay.Get(), &panel},
//                         m_lifetime);
//
// Answers the source of the main theme (null for none). Main thread only.
[[nodiscard]] engine::Ref<engine::AudioSource> EndBriefing(tapgame::TapperAudioSources* a_audio,
                                                           const Briefing& a_briefing, const engine::Lifetime& a_owner);

} // namespace arcade

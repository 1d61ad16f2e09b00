/*
 * Keeps Protector's audio in two components that a template fills: the music one takes all it has
 * from its shared base, and the sound one adds four lists of clips, one for each kind of event.
 * Neither plays anything itself; callers pick a clip and hand it to the audio sources.
 */
#pragma once

#include "arcade/effects/BriefingMusicCollection.h"
#include "arcade/effects/ClipList.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace arcade {

// Protector's music and sounds, set in its screen template; a list is a set of which one clip plays.
//
//   audio.PlayMusic(music.BriefingTheme().Shared());
//   audio.PlaySound(RandomClip(sounds.CanThrown()));
//
// Main thread only.
class ProtectMusicCollection final : public BriefingMusicCollection<ProtectMusicCollection> {};

class ProtectSoundCollection final : public engine::CopyableComponent<ProtectSoundCollection> {
public:
    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ProtectSoundCollection;
        // The strings must match the names in the template, whatever the members are called.
        return engine::json::FieldList(
            Field("m_canThrown", &Self::m_canThrown), Field("m_destroyElement", &Self::m_destroyElement),
            Field("m_oilRelease", &Self::m_oilRelease), Field("m_turtleDamage", &Self::m_turtleDamage));
    }

    // The lists are answered by reference into this component, so a caller that may outlive it
    // needs its own copy.
    [[nodiscard]] const ClipList& CanThrown() const noexcept { return m_canThrown; }
    [[nodiscard]] const ClipList& DestroyElement() const noexcept { return m_destroyElement; }
    [[nodiscard]] const ClipList& OilRelease() const noexcept { return m_oilRelease; }
    [[nodiscard]] const ClipList& TurtleDamage() const noexcept { return m_turtleDamage; }

private:
    ClipList m_canThrown{};
    ClipList m_destroyElement{};
    ClipList m_oilRelease{};
    ClipList m_turtleDamage{};
};

} // namespace arcade

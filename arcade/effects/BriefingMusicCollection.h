#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace arcade {

// The music of an arcade game that opens on a briefing, set in its screen template: one theme while the
// screen starts, another from the start of play. Each game names its own collection type.
//
//   class RecycleMusicCollection final : public BriefingMusicCollection<RecycleMusicCollection> {};
//   audio.PlayMusic(music.BriefingTheme().Shared());
//
// Main thread only.
template <typename TSelf> class BriefingMusicCollection : public engine::CopyableComponent<TSelf> {
public:
    using Clip = engine::AssetRef<engine::AudioClip>;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("m_briefingTheme", static_cast<Clip TSelf::*>(&BriefingMusicCollection::m_briefingTheme)),
            Field("m_musicMain", static_cast<Clip TSelf::*>(&BriefingMusicCollection::m_musicMain)));
    }

    [[nodiscard]] const Clip& BriefingTheme() const noexcept { return m_briefingTheme; }
    [[nodiscard]] const Clip& MusicMain() const noexcept { return m_musicMain; }

protected:
    Clip m_briefingTheme{};
    Clip m_musicMain{};
};

} // namespace arcade

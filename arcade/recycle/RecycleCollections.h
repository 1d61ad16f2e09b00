#pragma once

#include "arcade/effects/BriefingMusicCollection.h"
#include "arcade/effects/ClipList.h"
#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace arcade {

// Recycle's music and sounds, set in its screen template; a list is a set of which one clip plays.
//
//   audio.PlayMusic(music.MusicMain().Shared());
//   audio.PlaySound(RandomClip(sounds.GlassTrash()));
//
// Main thread only.
class RecycleMusicCollection final : public BriefingMusicCollection<RecycleMusicCollection> {};

class RecycleSoundCollection final : public engine::CopyableComponent<RecycleSoundCollection> {
public:
    using Clip = engine::AssetRef<engine::AudioClip>;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = RecycleSoundCollection;
        return engine::json::FieldList(
            Field("m_success", &Self::m_success), Field("m_failure", &Self::m_failure), Field("m_time", &Self::m_time),
            Field("m_glassTrash", &Self::m_glassTrash), Field("m_bioTrash", &Self::m_bioTrash),
            Field("m_paperTrash", &Self::m_paperTrash), Field("m_plasticTrash", &Self::m_plasticTrash));
    }

    // A can in the right bin; in the wrong one or timed out; a can's time running out.
    [[nodiscard]] const Clip& Success() const noexcept { return m_success; }
    [[nodiscard]] const Clip& Failure() const noexcept { return m_failure; }
    [[nodiscard]] const Clip& Time() const noexcept { return m_time; }
    // A can of each kind thrown.
    [[nodiscard]] const ClipList& GlassTrash() const noexcept { return m_glassTrash; }
    [[nodiscard]] const ClipList& BioTrash() const noexcept { return m_bioTrash; }
    [[nodiscard]] const ClipList& PaperTrash() const noexcept { return m_paperTrash; }
    [[nodiscard]] const ClipList& PlasticTrash() const noexcept { return m_plasticTrash; }

private:
    Clip m_success{};
    Clip m_failure{};
    Clip m_time{};
    ClipList m_glassTrash{};
    ClipList m_bioTrash{};
    ClipList m_paperTrash{};
    ClipList m_plasticTrash{};
};

} // namespace arcade

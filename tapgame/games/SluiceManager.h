#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/RectTransform.h"

namespace tapgame {

// The screen transition of the game road: two door panels that slide shut over the screen or slide open
// to reveal it, then run a callback.
//
//   SluiceManager& doors = *engine::Instantiate(doorsTemplate, &screen).GetComponent<SluiceManager>();
//   doors.SetState(false);                        // the screen starts covered
//   doors.Open([this] { … });                     // revealed in half a second
//
// Closed puts both doors at anchored x = 0; open slides each out of the screen by its own width. The
// state changes when a slide starts, so a second call in the same direction does nothing (its callback
// is dropped) while the other direction reverses the doors from where they are; the interrupted slide's
// callback never runs. Main thread only.
class SluiceManager final : public engine::CopyableComponent<SluiceManager> {
public:
    using OnEnd = std::function<void()>;

    static constexpr float TIME_TO_MOVE = 0.5f;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(
            Field("m_opened", &SluiceManager::m_opened), Field("m_sluiceLeft", &SluiceManager::m_sluiceLeft),
            Field("m_sluiceRight", &SluiceManager::m_sluiceRight),
            Field("m_audioSource", &SluiceManager::m_audioSource), Field("m_closeClip", &SluiceManager::m_closeClip));
    }

    // The template settings, for a tree built in code.
    void SetTemplateFields(bool a_opened, engine::ui::RectTransform& a_left, engine::ui::RectTransform& a_right);

    // Places both doors at once, without a slide.
    void SetState(bool a_opened);
    // Slides open, unless open already; a_onEnd runs when the slide is over.
    void Open(OnEnd a_onEnd = {});
    // Slides shut, unless shut already; a_onEnd runs when the slide is over.
    void Close(OnEnd a_onEnd = {});
    // The clip once on the doors' source, at a volume and pitch drawn from 0.9 to 1.1.
    void PlaySound(const std::shared_ptr<const engine::AudioClip>& a_clip);

    [[nodiscard]] bool Opened() const noexcept { return m_opened; }
    [[nodiscard]] const std::shared_ptr<engine::AudioClip>& CloseClip() const { return m_closeClip.Shared(); }

private:
    // The anchored x of each door when open or shut.
    [[nodiscard]] float LeftTarget(bool a_opened) const;
    [[nodiscard]] float RightTarget(bool a_opened) const;
    void Slide(bool a_opened, OnEnd a_onEnd);

    bool m_opened{};
    engine::Ref<engine::ui::RectTransform> m_sluiceLeft{};
    engine::Ref<engine::ui::RectTransform> m_sluiceRight{};
    engine::Ref<engine::AudioSource> m_audioSource{};
    engine::AssetRef<engine::AudioClip> m_closeClip{};
};

} // namespace tapgame

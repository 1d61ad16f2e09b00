#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Renderer.h"

namespace arcade {

// Scrolls the main texture of the second material of its object's renderer upwards by scrollSpeed per
// second of game time (downwards for a negative speed); the first material stays still.
//
//   {"type": "TextureOffset", "fields": {"scrollSpeed": 0.25}}
//
// A renderer with fewer than two materials, or none at all, is left alone. Main thread only.
class TextureOffset final : public engine::CopyableComponent<TextureOffset> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("scrollSpeed", &TextureOffset::scrollSpeed));
    }

    void SetScrollSpeed(float a_speed) noexcept { scrollSpeed = a_speed; }

protected:
    void OnFirstRun() override { render = Object().GetComponent<engine::Renderer>(); }
    void OnFrame() override;

private:
    float scrollSpeed{};
    engine::Ref<engine::Renderer> render;
};

} // namespace arcade

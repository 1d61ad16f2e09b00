#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace frame {

// Keeps a sprite mask cut to what a sprite renderer shows: every frame it copies the renderer's sprite into
// the mask, so an animation that swaps the renderer's sprite reshapes the mask with it.
//
//   template JSON: {"type": "spriteAssign", "fields": {"SR": "Frame", "SM": "Frame/Window"}}
//
// Both are set in the template. While either is missing or destroyed it copies nothing. Main thread only.
class spriteAssign final : public engine::CopyableComponent<spriteAssign> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("SR", &spriteAssign::m_SR),
                                       engine::json::Field("SM", &spriteAssign::m_SM));
    }

protected:
    void OnFrame() override;

private:
    engine::Ref<engine::SpriteRenderer> m_SR{};
    engine::Ref<engine::SpriteMask> m_SM{};
};

} // namespace frame

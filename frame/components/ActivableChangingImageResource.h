#pragma once

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/components/Activation.h"

namespace frame {

// A two-state toggle that swaps the sprite of the image on its own object, taken when the component is
// created.
//
//   toggle.Change(Activation::Inactive);   // the image shows m_inactiveSprite
//
// Without an image on its object it changes nothing and reads inactive. Main thread only.
class ActivableChangingImageResource final : public engine::CopyableComponent<ActivableChangingImageResource> {
public:
    static auto SerializedFields() {
        return engine::json::FieldList(
            engine::json::Field("m_activeSprite", &ActivableChangingImageResource::m_activeSprite),
            engine::json::Field("m_inactiveSprite", &ActivableChangingImageResource::m_inactiveSprite));
    }

    void Change(Activation a_activation);
    // True when the image shows the active sprite.
    [[nodiscard]] bool isActive() const;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::ui::Image> m_component{};
    engine::AssetRef<engine::Sprite> m_activeSprite{};
    engine::AssetRef<engine::Sprite> m_inactiveSprite{};
};

} // namespace frame

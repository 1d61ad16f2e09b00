#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "frame/ui/ZVKFormStateStyle.h"

namespace engine {
class CloneContext;
class Sprite;
} // namespace engine
namespace engine::ui {
class Image;
}

namespace frame {

// The frame of an image field of a form (an identity-document photo): a border and an icon that show
// the field's idle, selected or error style.
//
//   field.SetParts(border, icon, emptySprite, filledSprite, wrongSprite);
//   field.SetStyle(account::ZVKFormStateStyle::Selected);   // pale-sky border, white filled icon
//   field.SetErrorStyle();                                  // salmon border and icon
//
// Main thread only.
class SimpleTexureField : public engine::CopyableComponent<SimpleTexureField> {
public:
    SimpleTexureField() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = SimpleTexureField;
        return engine::json::FieldList(Field("m_border", &Self::m_border), Field("m_checkImage", &Self::m_checkImage),
                                       Field("m_baseSpr", &Self::m_baseSpr), Field("m_fillSpr", &Self::m_fillSpr),
                                       Field("m_errorSpr", &Self::m_errorSpr));
    }

    // Template settings: the border, the icon and its three sprites (empty, filled, wrong).
    void SetParts(engine::ui::Image* a_border, engine::ui::Image* a_checkImage,
                  std::shared_ptr<engine::Sprite> a_baseSpr, std::shared_ptr<engine::Sprite> a_fillSpr,
                  std::shared_ptr<engine::Sprite> a_errorSpr);

    // Styles. A style outside Idle, Selected and Error is stored and then throws std::out_of_range
    // naming "a_style" and the value.
    void SetStyle(account::ZVKFormStateStyle a_style);
    void SetErrorStyle() { SetStyle(account::ZVKFormStateStyle::Error); }
    [[nodiscard]] account::ZVKFormStateStyle GetActualStyle() const noexcept { return ActualStyle; }
    void SetActualStyle(account::ZVKFormStateStyle a_style) noexcept { ActualStyle = a_style; }

    // Parts.
    void SetBorderColor(engine::Color a_color);
    void SetTexColor(engine::Color a_color);
    void SetUnFillImage();
    // The filled sprite at its native size.
    void SetFillImage();
    void SetIncorrectImage();

protected:
    void RemapReferences(const engine::CloneContext& a_context) override;

private:
    void ShowIcon(const std::shared_ptr<engine::Sprite>& a_sprite);

    engine::Ref<engine::ui::Image> m_border{};
    engine::Ref<engine::ui::Image> m_checkImage{};
    std::shared_ptr<engine::Sprite> m_baseSpr;
    std::shared_ptr<engine::Sprite> m_fillSpr;
    std::shared_ptr<engine::Sprite> m_errorSpr;
    account::ZVKFormStateStyle ActualStyle{account::ZVKFormStateStyle::Idle};
    engine::Color32 m_paleSky{107, 120, 134, 255};
};

} // namespace frame

/*
 * Shows the state of an image field by the colours of its border and icon and by the icon's
 * sprite. SetStyle is the way in: it records the style and picks all three together through the
 * small setters. The setters skip an image that is not set, so a field with only a border or only
 * an icon works too.
 */
#include "frame/photo/SimpleTexureField.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/CloneContext.h"
#include "engine/ui/Image.h"
#include "frame/ui/ZVKCommonColors.h"

namespace frame {

void SimpleTexureField::SetParts(engine::ui::Image* a_border, engine::ui::Image* a_checkImage,
                                 std::shared_ptr<engine::Sprite> a_baseSpr, std::shared_ptr<engine::Sprite> a_fillSpr,
                                 std::shared_ptr<engine::Sprite> a_errorSpr) {
    // Only stores the parts; they take on a look at the next SetStyle.
    m_border = a_border;
    m_checkImage = a_checkImage;
    m_baseSpr = std::move(a_baseSpr);
    m_fillSpr = std::move(a_fillSpr);
    m_errorSpr = std::move(a_errorSpr);
}

void SimpleTexureField::SetStyle(account::ZVKFormStateStyle a_style) {
    ActualStyle = a_style;
    switch (a_style) {
    case account::ZVKFormStateStyle::Error:
        SetBorderColor(account::ZVKCommonColors::Salmon.ToColor());
        SetTexColor(account::ZVKCommonColors::Salmon.ToColor());
        SetIncorrectImage();
        return;
    // The one style where the icon's colour differs from the border's: white against pale sky.
    // Error and Idle use one colour for both.
    case account::ZVKFormStateStyle::Selected:
        SetBorderColor(m_paleSky.ToColor());
        SetTexColor(engine::Color::White());
        SetFillImage();
        return;
    case account::ZVKFormStateStyle::Idle:
        SetBorderColor(m_paleSky.ToColor());
        SetTexColor(m_paleSky.ToColor());
        SetUnFillImage();
        return;
    }
    // The cases return, so only a style without a case gets here, and the message gives its
    // number.
    throw std::out_of_range("a_style: " + std::to_string(static_cast<int>(a_style)) +
                            " is not a style of an image field");
}

void SimpleTexureField::SetBorderColor(engine::Color a_color) {
    if (m_border) m_border->SetColor(a_color);
}

void SimpleTexureField::SetTexColor(engine::Color a_color) {
    if (m_checkImage) m_checkImage->SetColor(a_color);
}

void SimpleTexureField::SetUnFillImage() {
    ShowIcon(m_baseSpr);
}

void SimpleTexureField::SetFillImage() {
    ShowIcon(m_fillSpr);
    // Has to follow the sprite change, since the native size is that of the sprite being shown.
    // The base and error icons do not resize the image, so after Selected they appear at the size
    // set here.
    if (m_checkImage) m_checkImage->SetNativeSize();
}

void SimpleTexureField::SetIncorrectImage() {
    ShowIcon(m_errorSpr);
}

void SimpleTexureField::RemapReferences(const engine::CloneContext& a_context) {
    // Just the two image references are remapped; the sprites are held by shared pointers and are
    // not part of the cloned objects.
    a_context.Remap(m_border);
    a_context.Remap(m_checkImage);
}

void SimpleTexureField::ShowIcon(const std::shared_ptr<engine::Sprite>& a_sprite) {
    // The sprite is passed on even when null, so a style without a sprite does not keep the
    // previous style's icon.
    if (m_checkImage) m_checkImage->SetSprite(a_sprite);
}

} // namespace frame

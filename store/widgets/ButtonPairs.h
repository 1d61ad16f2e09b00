#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldKind.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace store {

// A button with the image that shows its state: the store's dialogs, the lives purchase dialog and the
// home's introduction swap the image's sprite as the button becomes usable.
struct ButtonPairImage {
    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }
    [[nodiscard]] engine::ui::Image* Image() const { return m_image.Get(); }

    engine::Ref<engine::ui::Button> m_button{};
    engine::Ref<engine::ui::Image> m_image{};
};

// A button with its text.
struct ButtonPairText {
    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }
    [[nodiscard]] engine::ui::Label* Text() const { return m_text.Get(); }

    engine::Ref<engine::ui::Button> m_button{};
    engine::Ref<engine::ui::Label> m_text{};
};

// A button with its image and its text.
struct ButtonPairImageText {
    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }
    [[nodiscard]] engine::ui::Image* Image() const { return m_image.Get(); }
    [[nodiscard]] engine::ui::Label* Text() const { return m_text.Get(); }

    engine::Ref<engine::ui::Button> m_button{};
    engine::Ref<engine::ui::Image> m_image{};
    engine::Ref<engine::ui::Label> m_text{};
};

// The same grouping as a component of the button's object, for templates that find it there (the
// merchandise page's options).
class ButtonPairImageTextMB final : public engine::CopyableComponent<ButtonPairImageTextMB> {
public:
    ButtonPairImageTextMB() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ButtonPairImageTextMB;
        return engine::json::FieldList(Field("m_button", &Self::m_button), Field("m_image", &Self::m_image),
                                       Field("m_text", &Self::m_text));
    }

    [[nodiscard]] engine::ui::Button* Button() const { return m_button.Get(); }
    [[nodiscard]] engine::ui::Image* Image() const { return m_image.Get(); }
    [[nodiscard]] engine::ui::Label* Text() const { return m_text.Get(); }

private:
    engine::Ref<engine::ui::Button> m_button;
    engine::Ref<engine::ui::Image> m_image;
    engine::Ref<engine::ui::Label> m_text;
};

} // namespace store

// Templates give a grouping as {"m_button": path, "m_image": path, "m_text": path}, each member optional.
template <> struct engine::FieldKind<store::ButtonPairImage> {
    static void Read(const Json& a_json, store::ButtonPairImage& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::ButtonPairImage& a_value, const CloneContext& a_context);
};

template <> struct engine::FieldKind<store::ButtonPairText> {
    static void Read(const Json& a_json, store::ButtonPairText& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::ButtonPairText& a_value, const CloneContext& a_context);
};

template <> struct engine::FieldKind<store::ButtonPairImageText> {
    static void Read(const Json& a_json, store::ButtonPairImageText& a_value, const JsonPath& a_path,
                     FieldReadContext& a_context);
    static void Remap(store::ButtonPairImageText& a_value, const CloneContext& a_context);
};

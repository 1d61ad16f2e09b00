#pragma once
// Sizes set by hand for automatic layout, overriding what the object's graphics report (priority 1),
// or taking the object out of its parent's layout group.
//
//   LayoutElement& row = item.AddComponent<LayoutElement>();
//   row.SetMinWidth(viewportWidth / 3.0f);        // a tab a third of the row wide
//   row.SetFlexibleHeight(1.0f);                  // takes a share of spare height
//
// A value below 0 means "no opinion" (the default for all six); see LayoutUtility for how answers
// combine. Changes ask for a layout rebuild. Main thread only.

#include "engine/json/FieldList.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui {

class LayoutElement : public CopyableComponent<LayoutElement, UiBehaviour>,
                      public ILayoutElement,
                      public ILayoutIgnorer {
public:
    LayoutElement() = default;

    [[nodiscard]] bool IgnoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool a_ignore) { Set(m_ignoreLayout, a_ignore); }

    [[nodiscard]] float MinWidth() const override { return m_minWidth; }
    void SetMinWidth(float a_value) { Set(m_minWidth, a_value); }
    [[nodiscard]] float PreferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float a_value) { Set(m_preferredWidth, a_value); }
    [[nodiscard]] float FlexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float a_value) { Set(m_flexibleWidth, a_value); }
    [[nodiscard]] float MinHeight() const override { return m_minHeight; }
    void SetMinHeight(float a_value) { Set(m_minHeight, a_value); }
    [[nodiscard]] float PreferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float a_value) { Set(m_preferredHeight, a_value); }
    [[nodiscard]] float FlexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float a_value) { Set(m_flexibleHeight, a_value); }
    [[nodiscard]] int LayoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int a_priority) { Set(m_layoutPriority, a_priority); }

    static auto SerializedFields() {
        return json::FieldList(json::Field("m_ignoreLayout", &LayoutElement::m_ignoreLayout),
                               json::Field("m_minWidth", &LayoutElement::m_minWidth),
                               json::Field("m_minHeight", &LayoutElement::m_minHeight),
                               json::Field("m_preferredWidth", &LayoutElement::m_preferredWidth),
                               json::Field("m_preferredHeight", &LayoutElement::m_preferredHeight),
                               json::Field("m_flexibleWidth", &LayoutElement::m_flexibleWidth),
                               json::Field("m_flexibleHeight", &LayoutElement::m_flexibleHeight),
                               json::Field("m_layoutPriority", &LayoutElement::m_layoutPriority));
    }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    template <typename T> void Set(T& a_field, T a_value) {
        if (Replace(a_field, a_value)) SetDirty();
    }
    void SetDirty();

    bool m_ignoreLayout{};
    float m_minWidth{-1.0f};
    float m_minHeight{-1.0f};
    float m_preferredWidth{-1.0f};
    float m_preferredHeight{-1.0f};
    float m_flexibleWidth{-1.0f};
    float m_flexibleHeight{-1.0f};
    int m_layoutPriority{1};
};

} // namespace engine::ui

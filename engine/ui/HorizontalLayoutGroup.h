#pragma once
// Lays its children out left to right in one row; see HorizontalOrVerticalLayoutGroup for the rules.
//
//   auto& row = CreateUiObject("Tabs", &bar).AddComponent<HorizontalLayoutGroup>();
//   row.SetSpacing(8.0f);  row.SetChildForceExpandWidth(false);
//   LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(row.Object()));
//
// Main thread only.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public CopyableComponent<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    HorizontalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, Direction::Horizontal);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, Direction::Horizontal); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, Direction::Horizontal); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, Direction::Horizontal); }
};

} // namespace engine::ui

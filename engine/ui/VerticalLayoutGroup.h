#pragma once
// Lays its children out top to bottom in one column; see HorizontalOrVerticalLayoutGroup for the rules.
//
//   auto& list = CreateUiObject("Rows", &content).AddComponent<VerticalLayoutGroup>();
//   list.SetSpacing(4.0f);  list.SetChildForceExpandHeight(false);
//   LayoutRebuilder::ForceRebuildLayoutImmediate(GetRectTransform(list.Object()));
//
// Main thread only.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public CopyableComponent<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
public:
    VerticalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, Direction::Vertical);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, Direction::Vertical); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, Direction::Vertical); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, Direction::Vertical); }
};

} // namespace engine::ui

#pragma once
// The roles a component plays in automatic layout, as the layout rebuild asks them in turn.
//
//   class Badge : public CopyableComponent<Badge, UiBehaviour>, public ILayoutElement { … };
//   // LayoutUtility::GetPreferredSize(rect, 0) now counts the badge's PreferredWidth()
//
// ILayoutElement reports sizes (a negative value means "no opinion"); ILayoutController places: a
// self controller (a fitter) its own rectangle, a layout group its children. The rebuild first asks the
// elements bottom-up for the horizontal sizes, lets the controllers place top-down, then does the same
// vertically. ILayoutIgnorer takes an object out of its parent group. Main thread only.

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    [[nodiscard]] virtual float MinWidth() const { return -1.0f; }
    [[nodiscard]] virtual float PreferredWidth() const { return -1.0f; }
    [[nodiscard]] virtual float FlexibleWidth() const { return -1.0f; }
    [[nodiscard]] virtual float MinHeight() const { return -1.0f; }
    [[nodiscard]] virtual float PreferredHeight() const { return -1.0f; }
    [[nodiscard]] virtual float FlexibleHeight() const { return -1.0f; }
    // Among the elements of one object, the highest priority answers.
    [[nodiscard]] virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Places its children.
class ILayoutGroup : public ILayoutController {};

// Places its own rectangle; runs before the groups of the same object.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;

    [[nodiscard]] virtual bool IgnoreLayout() const = 0;
};

} // namespace engine::ui

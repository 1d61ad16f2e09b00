#pragma once
// Automatic layout: rebuilding a layout root now, and marking one for the next canvas update.
//
//   label.SetText("A longer title");
//   LayoutRebuilder::ForceRebuildLayoutImmediate(panelRect);   // sizes and places now, not at frame end
//   const float height = panelRect.GetRect().height;
//
// A rebuild walks the tree under the root: layout elements calculate their horizontal sizes children
// first, controllers (fitters, then groups) place top-down, and the same again vertically. A subtree
// without layout components is left alone. Components mark their layout dirty when what they report
// changes; the root of a marked rectangle is the highest ancestor reached through enabled layout groups,
// and the UI system rebuilds the marked roots, shallowest first, after the frame's after-frame steps.
// Marks made while a rebuild runs are dropped: a rebuild never feeds itself. Main thread only.

namespace engine::ui {

class RectTransform;

class LayoutRebuilder {
public:
    LayoutRebuilder() = delete;

    static void ForceRebuildLayoutImmediate(RectTransform& a_root);
    // Queues the layout root above a_rect for the next canvas update, when it has an enabled controller.
    static void MarkLayoutForRebuild(RectTransform& a_rect);
    [[nodiscard]] static bool IsRebuilding() noexcept { return s_rebuildDepth > 0; }

private:
    enum class Pass { Horizontal, Vertical };

    static void Calculate(RectTransform& a_rect, Pass a_pass);
    static void Control(RectTransform& a_rect, Pass a_pass);

    static inline int s_rebuildDepth{};
};

} // namespace engine::ui

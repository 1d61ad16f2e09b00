#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "frame/reactive/IDisposable.h"

namespace store {

class ColorChanger;

// The graphics that follow the item's backdrop colours, in registration order. The viewer owns it; a
// changer holds it weakly, so that disposing a changer after the viewer is gone does nothing.
using ColorChangerList = std::vector<ColorChanger*>;

// One graphic that takes a colour of the item's backdrop: texts as Main, arrows as Arrow. Without a
// backdrop it goes back to the colour it had when it was registered.
//
//   auto changers = viewer.SubscribeToColorChanging({{title, ColorChanger::ChangerType::Main}});
//   disposables.Add(changers.front());       // unregistered with the panel
//
// Main thread only.
class ColorChanger final : public frame::IDisposable {
public:
    enum class ChangerType { Main = 0, Arrow = 1, Price = 2 };

    ColorChanger(ChangerType a_type, std::weak_ptr<ColorChangerList> a_list, engine::ui::Graphic& a_graphic);
    ~ColorChanger() override;
    ColorChanger(const ColorChanger&) = delete;
    ColorChanger& operator=(const ColorChanger&) = delete;

    [[nodiscard]] ChangerType Type() const noexcept { return m_type; }
    // Null once the graphic is gone.
    [[nodiscard]] engine::ui::Graphic* Graphic() const { return m_graphic.Get(); }
    [[nodiscard]] engine::Color OriginalColor() const noexcept { return m_originalColor; }

    // Leaves the viewer's list; a second call does nothing.
    void Dispose() override;

private:
    ChangerType m_type{ChangerType::Main};
    std::weak_ptr<ColorChangerList> m_list{};
    engine::Ref<engine::ui::Graphic> m_graphic{};
    engine::Color m_originalColor{};
};

// A request to recolour one graphic.
struct ColorChangerEntry {
    engine::ui::Graphic* Graphic{};
    ColorChanger::ChangerType Type{ColorChanger::ChangerType::Main};
};

} // namespace store

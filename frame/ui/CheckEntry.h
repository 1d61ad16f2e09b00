#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace frame {

// One line of the notification panel's tick list: a text and a tick that each click turns over.
//
//   entry.Init("I accept the rules", [this] { Reevaluate(); });   // starts unticked
//   entry.Active();                                               // ticked?
//
// A click ticks or unticks the line first and then runs the owner's callback, so the owner sees the new
// state. Main thread only.
class CheckEntry final : public engine::CopyableComponent<CheckEntry> {
public:
    CheckEntry() = default;

    static auto SerializedFields() {
        return engine::json::FieldList(engine::json::Field("m_tapImage", &CheckEntry::m_tapImage),
                                       engine::json::Field("m_tapActive", &CheckEntry::m_tapActive),
                                       engine::json::Field("m_tapInactive", &CheckEntry::m_tapInactive),
                                       engine::json::Field("m_text", &CheckEntry::m_text),
                                       engine::json::Field("m_button", &CheckEntry::m_button));
    }

    void Init(const std::string& a_text, std::function<void()> a_onClick);
    void Select(bool a_select);
    [[nodiscard]] bool Active() const noexcept { return m_active; }

private:
    engine::Ref<engine::ui::Image> m_tapImage;
    std::shared_ptr<engine::Sprite> m_tapActive{};
    std::shared_ptr<engine::Sprite> m_tapInactive{};
    engine::Ref<engine::ui::Label> m_text;
    engine::Ref<engine::ui::Button> m_button;
    bool m_active{};
};

} // namespace frame

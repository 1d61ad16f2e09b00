#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace tapgame {

// A number that flies off the HUD when the score or the clock changes, then destroys itself.
//
//   ExtraScore& flyer = engine::Instantiate(*scoreFlyerTemplate, parent);
//   flyer.Object().SetActive(true);
//   flyer.Throw(-3.0f);                  // "-3" in orange, a short hop down, gone after 0.45 s
//
// A value above 0 reads "+N" in green, any other its own sign in orange. Main thread only.
template <typename TSelf> class GameFlyer : public engine::CopyableComponent<TSelf> {
public:
    static constexpr float DROP = 40.0f;
    static constexpr float JUMP_POWER = -30.0f;
    static constexpr float JUMP_SECONDS = 0.35f;
    static constexpr float REST_SECONDS = 0.1f;

    static auto SerializedFields() {
        using engine::json::Field;
        return engine::json::FieldList(Field("text", &GameFlyer::text),
                                       Field("rectTransform", &GameFlyer::rectTransform));
    }

    void Throw(float a_value);
    // The flyer's text for a value.
    [[nodiscard]] static std::string TextFor(float a_value);

    engine::Ref<engine::ui::Label> text{};
    engine::Ref<engine::ui::RectTransform> rectTransform{};
};

// The score flyer: "+2", "-3".
class ExtraScore final : public GameFlyer<ExtraScore> {
public:
    static constexpr std::string_view SUFFIX{};
};

// The time flyer: "+5s", "-2s".
class ExtraTime final : public GameFlyer<ExtraTime> {
public:
    static constexpr std::string_view SUFFIX{"s"};
};

extern template class GameFlyer<ExtraScore>;
extern template class GameFlyer<ExtraTime>;

} // namespace tapgame

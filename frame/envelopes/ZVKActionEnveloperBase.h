#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class Component;
}

namespace frame {

// What every callback envelope shares: the component that owns the callback (the "legator"), read as
// gone once the engine destroys it, and the owner's class name for the warning of a skipped call.
// The envelope never keeps the component alive. See ZVKActionEnveloper. Main thread only.
class ZVKActionEnveloperBase {
public:
    ZVKActionEnveloperBase(const ZVKActionEnveloperBase&) = delete;
    ZVKActionEnveloperBase& operator=(const ZVKActionEnveloperBase&) = delete;

    // Whether the envelope has fired at least once, whether its callback ran or was skipped.
    [[nodiscard]] bool Consumed() const noexcept { return m_consumed; }
    // The owner's class name without its namespace, taken when the envelope was built.
    [[nodiscard]] const std::string& ComponentName() const noexcept { return m_componentName; }

protected:
    // The operation name is what the callback calls, printed in the warning as "Owner->Operation()".
    ZVKActionEnveloperBase(engine::Component& a_legator, std::string_view a_operationName);
    ~ZVKActionEnveloperBase() = default;

    [[nodiscard]] std::string GetWarming() const;

    // The firing rule: true when the owner still exists and the callback may run. Otherwise it logs the
    // warning and answers false. Either way the envelope counts as consumed once MarkConsumed is called,
    // which the envelope does after the callback returned, so a callback that throws leaves it as it was.
    [[nodiscard]] bool MayFire() const;
    void MarkConsumed() noexcept { m_consumed = true; }

private:
    bool m_consumed{};
    engine::Ref<engine::Component> m_legator;
    std::string m_componentName;
    std::string m_operationName;
};

} // namespace frame

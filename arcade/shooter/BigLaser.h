#pragma once

#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace arcade {

// The Shooter's beam, fired when both full lasers are released together; no laser charges while it fires.
//
//   if (!bigLaser.FiringLaser()) model.StartCharging(Side::Left, bigLaser);
//
// Main thread only.
class BigLaser final : public engine::CopyableComponent<BigLaser> {
public:
    static auto SerializedFields() { return engine::json::FieldList(); }

    [[nodiscard]] bool FiringLaser() const noexcept { return m_firingLaser; }

private:
    bool m_firingLaser{};
};

} // namespace arcade

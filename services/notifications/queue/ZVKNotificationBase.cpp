/*
 * Supplies the duplicate test and printed class name.
 */
#include "services/notifications/queue/ZVKNotificationBase.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

namespace services {

bool ZVKNotificationBase::Equals(const ZVKINotificable* a_other) const {
    // The cast gives null both for a null pointer and for another implementation, so one check
    // covers both.
    const auto* other = dynamic_cast<const ZVKNotificationBase*>(a_other);
    return other != nullptr && other->Hash() == Hash();
}

std::string ZVKNotificationBase::ClassName() const {
    // typeid of *this names the concrete class.
    std::string name = engine::TypeName(typeid(*this));
    const std::size_t scope = name.rfind("::");
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

} // namespace services

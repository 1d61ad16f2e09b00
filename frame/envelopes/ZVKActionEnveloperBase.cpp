/*
 * Decides whether a wrapped callback may still run and words the warning when it may not. The
 * owner's class name and the operation name are stored as strings at construction, because the
 * owner can no longer be asked once the warning is due.
 */
#include "frame/envelopes/ZVKActionEnveloperBase.h"

#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace frame {
namespace {

// "account::ZVKLoginView" gives "ZVKLoginView"; a template keeps its arguments as written, so only the
// qualification before the first '<' is dropped.
std::string PlainTypeName(const std::string& a_qualified) {
    const std::string_view head = std::string_view(a_qualified).substr(0, a_qualified.find('<'));
    // For "ns::Box<a::B>" the head is "ns::Box", the separator is at 2, and the result is
    // "Box<a::B>".
    const std::size_t separator = head.rfind("::");
    return separator == std::string_view::npos ? a_qualified : a_qualified.substr(separator + 2);
}

} // namespace

ZVKActionEnveloperBase::ZVKActionEnveloperBase(engine::Component& a_legator, std::string_view a_operationName)
    : m_legator(a_legator), m_componentName(PlainTypeName(engine::TypeName(typeid(a_legator)))),
      m_operationName(a_operationName) {}

std::string ZVKActionEnveloperBase::GetWarming() const {
    return "A callback belonged to a destroyed component has been tried to be invoked. " + m_componentName;
}

bool ZVKActionEnveloperBase::MayFire() const {
    if (m_legator) return true;
    engine::Log::Warning(GetWarming() + "->" + m_operationName + "()");
    return false;
}

} // namespace frame

/*
 * Turns an exception that escaped a hook into one error line and counts it, so callers can compare
 * the count before and after a step.
 */
#include "engine/core/HookGuard.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {
std::size_t s_reported{};
}

std::string HookGuard::Describe(const Component& a_component) {
    // typeid on a reference to a polymorphic object gives the dynamic type, so the line names the
    // derived component.
    std::string text = TypeName(typeid(a_component));
    if (a_component.HasObject()) text += " on \"" + a_component.Object().Path() + "\"";
    return text;
}

void HookGuard::Report(std::string_view a_hook, std::string_view a_where, std::exception_ptr a_error) noexcept {
    ++s_reported;
    std::string what;
    try {
        // Rethrowing is the only way to read the text behind an exception_ptr; the second handler
        // covers thrown values without a what().
        std::rethrow_exception(a_error);
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
        what = "an exception that is not a std::exception";
    }
    std::string line = "Exception in " + std::string(a_hook);
    if (!a_where.empty()) line += " of " + std::string(a_where);
    Log::Error(line + ": " + what);
}

std::size_t HookGuard::ReportedCount() noexcept {
    return s_reported;
}

} // namespace engine

/*
 * Registers a member handler with the navigator for the reporter's whole life and passes each new
 * route to the sink.
 */
#include "frame/navigation/ActiveScreenReporter.h"

#include <utility>

#include "engine/core/Delegate.h"
#include "frame/navigation/INavigator.h"

namespace frame {
namespace {

using ScreenHandler = engine::Delegate<const LoadedScene*, const LoadedScene&>;

} // namespace

ActiveScreenReporter::ActiveScreenReporter(INavigator& a_navigator, Sink a_sink)
    : m_navigator(a_navigator), m_sink(std::move(a_sink)) {
    m_navigator.OnActiveScenceChanged().Add(ScreenHandler::Bind<&ActiveScreenReporter::OnScreenChanged>(*this));
}

ActiveScreenReporter::~ActiveScreenReporter() {
    // Removal builds the same method and object binding again, so no handle from Add has to be
    // kept.
    m_navigator.OnActiveScenceChanged().Remove(ScreenHandler::Bind<&ActiveScreenReporter::OnScreenChanged>(*this));
}

void ActiveScreenReporter::OnScreenChanged(const LoadedScene* /*a_previous*/, const LoadedScene& a_current) {
    // Stored before the sink runs, so a sink that reads LastRoute sees the new route; an empty
    // sink is skipped.
    m_lastRoute = a_current.Route();
    if (m_sink) m_sink(a_current.Route());
}

} // namespace frame

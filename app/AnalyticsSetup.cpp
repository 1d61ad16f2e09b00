// Start-up step "analytics": the hits the game sends to the analytics client are printed as
// "analytics: …" lines.

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "platform/analytics/AnalyticsClient.h"

namespace app {
namespace {

const PlayerSetupRegistration s_analytics{
    {"analytics", [](PlayerSession& a_session) {
         // The session lives for the whole run, and no hit is sent once its runtime has ended.
         PlayerOutput& output = a_session.Output();
         platform::AnalyticsClient::Shared().SetSink(
             [&output](std::string_view a_text) { output.Line(platform::AnalyticsClient::LINE_PREFIX, a_text); });
     }}};

} // namespace
} // namespace app

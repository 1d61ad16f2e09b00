// Start-up step "localisation": the game's term tables (data/localisation of the resources root) become
// the active localisation package, so that every text the screens look up by key has its words. The
// application controller then picks the device's language among the tables' languages.

#include <exception>
#include <memory>
#include <string>

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "engine/core/Log.h"
#include "platform/localization/ActiveLocalization.h"
#include "platform/localization/LocalizationPackage.h"

namespace app {
namespace {

const PlayerSetupRegistration s_localisation{
    {"localisation", [](PlayerSession& a_session) {
         const std::filesystem::path folder = a_session.Options().m_resourcesRoot / "data" / "localisation";
         try {
             platform::ActiveLocalization::Install(
                 std::make_shared<platform::LocalizationPackage>(platform::LocalizationPackage::LoadFolder(folder)));
         } catch (const std::exception& a_error) {
             // Without tables the game still runs; its texts are blank, as the warning says.
             engine::Log::Warning(std::string(a_error.what()) + " The game's texts stay blank.");
         }
     }}};

} // namespace
} // namespace app

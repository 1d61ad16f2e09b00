// Start-up step "appstore": the app store's stand-in keeps what it owes the game (purchases paid and not yet
// done with, and the receipts it gave) in the data folder, so that a purchase left pending by one run is
// handed over again in the next. The `purchase` commands play the store.

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "platform/purchasing/AppStore.h"

namespace app {
namespace {

const PlayerSetupRegistration APP_STORE_STEP{{"appstore", [](PlayerSession& a_session) {
                                                  platform::purchasing::AppStore::Shared().KeepLedgerIn(
                                                      a_session.Options().m_dataFolder / "appstore.sqlite");
                                              }}};

} // namespace
} // namespace app

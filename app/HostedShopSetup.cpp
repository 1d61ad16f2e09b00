// Start-up step "hostedshop": the hosted shop's stand-in sells the catalogue of data/hostedshop and serves
// its product photos from that folder on a loopback port, as the shop's image service would. The `shop`
// commands play the shop's answers.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/PlayerSession.h"
#include "app/PlayerSetup.h"
#include "engine/core/Log.h"
#include "platform/hostedshop/HostedShopSdk.h"
#include "platform/hostedshop/ShopCatalogue.h"

namespace app {
namespace {

using platform::hostedshop::HostedShopSdk;
using platform::hostedshop::ShopCatalogue;

const PlayerSetupRegistration HOSTED_SHOP_STEP{
    {"hostedshop", [](PlayerSession& a_session) {
         const std::filesystem::path folder = a_session.Options().m_resourcesRoot / "data" / "hostedshop";
         try {
             std::ifstream file(folder / "catalogue.json", std::ios::binary);
             if (!file)
                 throw std::runtime_error("the hosted shop's catalogue " + (folder / "catalogue.json").string() +
                                          " cannot be read");
             const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
             HostedShopSdk::Shared().UseCatalogue(ShopCatalogue::Parse(text));
             HostedShopSdk::Shared().ServePhotosFrom(folder.string());
         } catch (const std::exception& a_error) {
             // Without it the merchandise screen shows no products; the rest of the game runs.
             engine::Log::Warning(std::string(a_error.what()) + "; the merchandise shop stays empty.");
         }
     }}};

} // namespace
} // namespace app

/*
 * Fetches the player's dressed accessories for a result page and makes the helpers that dress and
 * animate the Pimbo. GetCurrentAccessories puts the player manager's answer into
 * m_currentAccessories, and whoever observes that property can then pass a pet, a top and a bottom
 * to DressPimbo, which loads the outfit and puts it on. The dressing and media managers stay owned
 * here while the models handed out work on them.
 */
#include "tournament/results/ZVKResultGameViewModel.h"

#include <utility>

#include "backend/dto/store/ItemNomenclature.h"
#include "engine/core/Lifetime.h"
#include "services/ar/IARManager.h"
#include "services/assetbundles/IAssetBundleManager.h"
#include "services/managers/IPlayerManager.h"
#include "services/media/IMediaManager.h"
#include "tapgame/pimbo/IDressingManager.h"
#include "tapgame/pimbo/Pimbo.h"
#include "tapgame/pimbo/PimboModel.h"
#include "tournament/results/ZVKResultGameAnimationModel.h"

namespace tournament {
namespace {

constexpr std::string_view LOG_PREFIX{"ZVKResultGameViewModel: "};

// The pair names the asset by its subcategory first and the item second. A slot without an item
// stays nullopt, so LoadOutfit still gets one argument for each slot.
std::optional<tapgame::AssetBundleTuple> AsQuery(const std::optional<backend::StoreItemIdentifier>& a_item) {
    if (!a_item) return std::nullopt;
    return tapgame::AssetBundleTuple(services::ItemNomenclature::GetSubcategoryAssetName(*a_item),
                                     services::ItemNomenclature::GetItemName(*a_item));
}

} // namespace

ZVKResultGameViewModel::ZVKResultGameViewModel(std::string a_tapperId,
                                               std::optional<backend::AuthenticatedPlayer> a_player,
                                               std::unique_ptr<services::IMediaManager> a_mediaManager,
                                               frame::INavigator& a_navigator,
                                               std::shared_ptr<backend::ITapperGateway> a_tapperGateway,
                                               std::unique_ptr<services::IARManager> a_arManager,
                                               std::unique_ptr<tapgame::IDressingManager> a_dressingManager,
                                               std::unique_ptr<services::IAssetBundleManager> a_assetBundleManager,
                                               std::unique_ptr<services::IPlayerManager> a_playerManager)
    : ResultGameModelBase(std::move(a_tapperId), LOG_PREFIX, a_navigator, std::move(a_tapperGateway),
                          std::move(a_playerManager)),
      m_player(std::move(a_player)), m_mediaManager(std::move(a_mediaManager)), m_arManager(std::move(a_arManager)),
      m_dressingManager(std::move(a_dressingManager)), m_assetBundleManager(std::move(a_assetBundleManager)) {}

// Defined here because the header only forward-declares the managers, and unique_ptr needs their
// complete types to delete them.
ZVKResultGameViewModel::~ZVKResultGameViewModel() = default;

// Both callbacks capture this, so each is bound to the model's lifetime in case the answer comes
// after the page has gone.
void ZVKResultGameViewModel::GetCurrentAccessories() {
    PlayerManager().GetDressedAccessories(
        engine::BindToLifetime(
            GetLifetime(), [this](const Accessories& a_accessories) { m_currentAccessories.SetValue(a_accessories); }),
        engine::BindToLifetime(GetLifetime(), [this](const std::string& a_error) {
            LogError("the dressed accessories could not be fetched", a_error);
            // The page shows an undressed Pimbo rather than nothing at all.
            m_currentAccessories.SetValue(Accessories{});
        }));
}

std::shared_ptr<tapgame::OffGamePimboModel> ZVKResultGameViewModel::PimboModel() const {
    // Sharing the new model does not keep the dressing manager alive: it gets a plain pointer.
    return std::make_shared<tapgame::OffGamePimboModel>(m_dressingManager.get());
}

void ZVKResultGameViewModel::DressPimbo(const std::optional<backend::StoreItemIdentifier>& a_pet,
                                        const std::optional<backend::StoreItemIdentifier>& a_top,
                                        const std::optional<backend::StoreItemIdentifier>& a_bottom,
                                        tapgame::Pimbo& a_pimbo) {
    // The slots arrive as pet, top, bottom but go on as top, bottom, pet. All three have one type,
    // so a swap would still compile.
    m_dressingManager->LoadOutfit(AsQuery(a_top), AsQuery(a_bottom), AsQuery(a_pet),
                                  [pimbo = engine::Ref<tapgame::Pimbo>(a_pimbo)](const tapgame::PimboOutfit& a_outfit) {
                                      // The Pimbo may be destroyed while its outfit loads; the Ref
                                      // then yields null and the outfit is dropped.
                                      if (tapgame::Pimbo* live = pimbo.Get()) live->DressUp(a_outfit);
                                  });
}

std::shared_ptr<ZVKResultGameAnimationModel> ZVKResultGameViewModel::GetAnimationModel() const {
    // With no logged player the animation model gets an empty upload id.
    return std::make_shared<ZVKResultGameAnimationModel>(m_player ? m_player->UploadIdMain() : std::string(),
                                                         *m_mediaManager);
}

} // namespace tournament

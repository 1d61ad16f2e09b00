/*
 * Opens a lives panel when the probe's button is clicked. OnFirstRun attaches the click handler,
 * and Open fetches the managers on the first click, keeps them for later ones and builds a new
 * model and panel each time.
 */
#include "app/probes/LivesProbe.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "frame/application/ApplicationController.h"
#include "frame/navigation/IScreenFactory.h"
#include "services/managers/IPlayerManager.h"
#include "services/managers/IStoreManager.h"
#include "store/lives/LivesViewpart.h"
#include "store/lives/LivesViewpartModel.h"

namespace app {

LivesProbe::LivesProbe() = default;

// Copies only the two serialized fields. The managers are held by unique_ptr and cannot be copied,
// so a copied probe fetches its own on its first click.
LivesProbe::LivesProbe(const LivesProbe& a_other)
    : CopyableComponent(a_other), m_open(a_other.m_open), m_fromView(a_other.m_fromView) {}

// Defined here because the header only forward-declares the manager types, and unique_ptr needs
// them complete to delete them.
LivesProbe::~LivesProbe() = default;

void LivesProbe::OnFirstRun() {
    if (engine::ui::Button* open = m_open.Get())
        open->OnClick().AddListener(engine::Delegate<>::Bind<&LivesProbe::Open>(*this));
}

// The panel under the probe's object; its managers live as long as the probe, as an opener's do.
void LivesProbe::Open() {
    if (!m_player || !m_store) {
        auto* controller = engine::FindObjectOfType<frame::ApplicationController>();
        // Returning here leaves the managers unset, so a later click looks for the controller
        // again.
        if (controller == nullptr || !controller->HasServices()) {
            engine::Log::Error("LivesProbe: the scene has no application controller with its services");
            return;
        }
        m_player = controller->Factory().NewPlayerManager();
        m_store = controller->Factory().NewStoreManager();
    }
    auto model = std::make_shared<store::LivesViewpartModel>(
        m_fromView, *m_player, *m_store, [] { engine::Log::Message("lives panel: new free life"); },
        [] { engine::Log::Message("lives panel: reset view"); }, [] { engine::Log::Message("lives panel: closed"); });
    engine::Instantiate(*engine::Resources::Load(store::LivesViewpart::TEMPLATE_PATH), &Object())
        .GetComponent<store::LivesViewpart>()
        ->Construct(std::move(model));
}

} // namespace app

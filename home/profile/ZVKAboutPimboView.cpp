/*
 * Writes the version and compilation labels once, at construction, and sends the back button
 * through BackButtonAction(), the same path as the device back key.
 */
#include "home/profile/ZVKAboutPimboView.h"

#include "engine/core/Delegate.h"
#include "engine/device/Device.h"
#include "frame/application/ZVKApplicationConfiguration.h"
#include "frame/localization/ZVKLocalizationService.h"

namespace home {

std::string ZVKAboutPimboView::VersionText() {
    return "Pimbo v" + engine::Device::ApplicationVersion();
}

// The label is looked up in the language in force at the call; the screen does not refresh it
// later.
std::string ZVKAboutPimboView::CompilationText() {
    return frame::ZVKLocalizationService::GetTextByKey("Common_NumCompilation") + " " +
           std::to_string(frame::ZVKApplicationConfiguration::CompilationNumber());
}

// A label or button the template leaves out is skipped, and the rest is still set up.
void ZVKAboutPimboView::OnConstruct() {
    if (engine::ui::Label* version = m_versionNumberText.Get()) version->SetText(VersionText());
    if (engine::ui::Label* compilation = m_compilationNumberText.Get()) compilation->SetText(CompilationText());
    if (engine::ui::Button* back = m_backButton.Get())
        back->OnClick().AddListener(engine::Delegate<>::Bind<&ZVKAboutPimboView::OnBack>(*this));
}

} // namespace home

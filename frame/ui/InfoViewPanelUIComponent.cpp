/*
 * Fills an information panel's title, description and OK button, passing over a control that is
 * not set. The FieldKind functions after the class read the three control references from template
 * JSON and remap them for a clone.
 */
#include "frame/ui/InfoViewPanelUIComponent.h"

#include <utility>

#include "frame/ui/ReferenceRecordKind.h"

namespace frame {

// Has to run before Init, because it would blank the texts that Init sets.
void InfoViewPanelUIComponent::OnCreate() {
    if (m_settings.Title) m_settings.Title->SetText("");
    if (m_settings.Desc) m_settings.Desc->SetText("");
}

void InfoViewPanelUIComponent::Init(const std::string& a_title, const std::string& a_description,
                                    std::function<void()> a_acceptAction) {
    CommonSetting(a_title, a_description, std::move(a_acceptAction));
}

void InfoViewPanelUIComponent::CommonSetting(const std::string& a_title, const std::string& a_description,
                                             std::function<void()> a_acceptAction) {
    if (m_settings.Title) m_settings.Title->SetText(a_title);
    if (m_settings.Desc) m_settings.Desc->SetText(a_description);
    // Without an action the button stays as it is and gets no listener from this call.
    if (a_acceptAction && m_settings.Ok) m_settings.Ok->OnClick().AddListener(GetLifetime(), std::move(a_acceptAction));
}

} // namespace frame

void engine::FieldKind<frame::InfoViewPanelUIComponent::Settings>::Read(
    const Json& a_json, frame::InfoViewPanelUIComponent::Settings& a_value, const JsonPath& a_path,
    FieldReadContext& a_context) {
    // Each string is the JSON key for the reference beside it, so renaming one breaks the
    // templates that use it.
    frame::ReadReferenceRecord(a_json, a_path, a_context, "the info panel's settings",
                               frame::ReferenceMember<ui::Label>{"Title", a_value.Title},
                               frame::ReferenceMember<ui::Label>{"Desc", a_value.Desc},
                               frame::ReferenceMember<ui::Button>{"Ok", a_value.Ok});
}

void engine::FieldKind<frame::InfoViewPanelUIComponent::Settings>::Remap(
    frame::InfoViewPanelUIComponent::Settings& a_value, const CloneContext& a_context) {
    // A control added to Settings must be listed here as well as in Read, or this call leaves it
    // out of the remapping.
    frame::RemapReferenceRecord(a_context, a_value.Title, a_value.Desc, a_value.Ok);
}

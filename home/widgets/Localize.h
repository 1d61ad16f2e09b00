#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/json/FieldList.h"

namespace home {

// A label whose text comes from a localisation key: the label on the same object shows the key's text in
// the current language from creation on, and again whenever the key changes.
//
//   subHeader.SetTerm("Home_Header_TextNow");
//
// Without a label on its object it only keeps the key. Main thread only.
class Localize final : public engine::CopyableComponent<Localize> {
public:
    Localize() = default;

    static auto SerializedFields() { return engine::json::FieldList(engine::json::Field("m_term", &Localize::m_term)); }

    [[nodiscard]] const std::string& Term() const noexcept { return m_term; }
    void SetTerm(std::string_view a_term);

protected:
    void OnCreate() override;

private:
    void Write();

    std::string m_term{};
};

} // namespace home

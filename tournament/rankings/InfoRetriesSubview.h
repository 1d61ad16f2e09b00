#pragma once

#include <memory>
#include <string>

#include "engine/core/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldList.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/mvvm/ZVKViewPartModel.h"

namespace tournament {

// The model of the retries panel: the player's remaining tries per day and by invitation, and the share
// of their invitation.
class ZVKInfoRetryModel final : public frame::ZVKViewPartModel {
public:
    // The user name is kept with its first character in upper case.
    ZVKInfoRetryModel(const std::string& a_userName, int a_maxRetriesDay, int a_maxRetriesInvitation, int a_retriesDay,
                      int a_retriesInvitation);

    [[nodiscard]] const std::string& UserName() const noexcept { return m_userName; }
    [[nodiscard]] int MaxRetriesDay() const noexcept { return m_maxRetriesDay; }
    [[nodiscard]] int MaxRetriesInvitation() const noexcept { return m_maxRetriesInvitation; }
    [[nodiscard]] int RetriesDay() const noexcept { return m_retriesDay; }
    [[nodiscard]] int RetriesInvitation() const noexcept { return m_retriesInvitation; }
    [[nodiscard]] int TotalRetries() const noexcept { return m_retriesDay + m_retriesInvitation; }
    [[nodiscard]] bool HaveRetries() const noexcept { return TotalRetries() != 0; }

    // Shares the invitation texts with the player's name.
    void ShareCode() const;

private:
    std::string m_userName;
    int m_maxRetriesDay;
    int m_maxRetriesInvitation;
    int m_retriesDay;
    int m_retriesInvitation;
};

// The retries panel: tries left per day and by invitation ("2/3"), a mark of whether any are left, and
// the invitation share. Its back button destroys it; Hide only deactivates it.
//
//   panel.Construct(std::make_shared<ZVKInfoRetryModel>(name, 3, 2, 2, 0));   // filled when it starts
//
// Main thread only.
class InfoRetriesSubview final
    : public engine::CopyableComponent<InfoRetriesSubview, frame::ZVKViewPart<ZVKInfoRetryModel>> {
public:
    InfoRetriesSubview() = default;

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = InfoRetriesSubview;
        return engine::json::FieldList(Field("MainTitle", &Self::m_mainTitle), Field("RetryDay", &Self::m_retryDay),
                                       Field("RetryInvi", &Self::m_retryInvi), Field("Invite", &Self::m_invite),
                                       Field("Back", &Self::m_back), Field("Retries", &Self::m_retries),
                                       Field("YesRetries", &Self::m_yesRetries),
                                       Field("NoRetries", &Self::m_noRetries));
    }

    void Hide() { Object().SetActive(false); }

protected:
    void OnFirstRun() override;

private:
    void OnInvite() { Model().ShareCode(); }
    void OnClickClose();

    engine::Ref<engine::ui::Label> m_mainTitle;
    engine::Ref<engine::ui::Label> m_retryDay;
    engine::Ref<engine::ui::Label> m_retryInvi;
    engine::Ref<engine::ui::Button> m_invite;
    engine::Ref<engine::ui::Button> m_back;
    engine::Ref<engine::ui::Image> m_retries;
    engine::AssetRef<engine::Sprite> m_yesRetries;
    engine::AssetRef<engine::Sprite> m_noRetries;
};

} // namespace tournament

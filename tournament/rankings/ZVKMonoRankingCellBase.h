#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/json/FieldList.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "frame/mvvm/ZVKViewPart.h"
#include "frame/reactive/ZVKCompositeDisposable.h"
#include "tournament/rankings/ZVKRankingCellModel.h"

namespace backend {
class OtherPlayer;
}

namespace home {
class AvatarUIComponent;
}

namespace tournament {

class PublicProfileUIComponent;

// What the two kinds of ranking row share: the avatar and its download, the style that follows the own
// row, and the public profile that a tap on a public row opens (with an error panel when the profile
// cannot be fetched).
//
//   cell.InitView(top, bottom, publicProfileRoot);      // once, when the screen makes the cell
//   cell.Construct(rowModel);  cell.Fill();  cell.Show();   // for every answer that reaches the cell
//
// Refilling drops the earlier row's subscriptions, so a late thumbnail of that row no longer reaches the
// cell. Main thread only.
class ZVKMonoRankingCellBase : public frame::ZVKViewPart<ZVKRankingCellModel> {
public:
    enum class State { Idle, Downloading, Downloaded };

    // The profile failure the error panel names as a removed player; any other failure shows its own text.
    static constexpr std::string_view PERSON_DELETE_KEY{"Common_PersonDelete"};

    static auto SerializedFields() {
        using engine::json::Field;
        using Self = ZVKMonoRankingCellBase;
        return engine::json::FieldList(Field("PublicProfilePopup", &Self::m_publicProfilePopup),
                                       Field("AvatarComponent", &Self::m_avatarComponent),
                                       Field("AvatarAnchor", &Self::m_avatarAnchor),
                                       Field("AnimateAvatarOnLoading", &Self::m_animateAvatarOnLoading),
                                       Field("upsTemplate", &Self::m_upsTemplate), Field("BtnCell", &Self::m_btnCell));
    }

    // The row's views
    virtual void InitView(engine::Transform* a_top, engine::Transform* a_bottom,
                          engine::SceneObject* a_publicProfileRoot);
    virtual void Fill() = 0;
    virtual void CheckHeight(engine::Vector2 a_delta) = 0;
    virtual void ChangeStyle(RankingEntryStyle a_style) = 0;
    // The profile of the row's player, or null when it could not be fetched (a_error says why).
    virtual void OnOtherPlayerReceived(const backend::OtherPlayer* a_profile, const std::string& a_error);

    // A tap on the row.
    void CreatePublicProfile();

    [[nodiscard]] State GetState() const noexcept { return m_state; }
    [[nodiscard]] RankingEntryStyle ActualStyle() const noexcept { return m_actualStyle; }
    [[nodiscard]] home::AvatarUIComponent* Avatar() const noexcept { return m_avatarInstance.Get(); }
    [[nodiscard]] PublicProfileUIComponent* OpenPublicProfile() const noexcept { return m_publicProfile.Get(); }

protected:
    ZVKMonoRankingCellBase() = default;
    ZVKMonoRankingCellBase(const ZVKMonoRankingCellBase& a_other);

    // Steps of a fill that both kinds take.
    // Subscribes the avatar of the new row (dropping the earlier one's), and makes the avatar the first time.
    void BindRow();
    // The forced style, or Own or Other when the own-row flag changed since the last fill.
    void ApplyRowStyle();
    // The avatar download, at once.
    void RequestDownload();

    [[nodiscard]] bool SetActualStyle(RankingEntryStyle a_style);
    [[nodiscard]] engine::SceneObject* PublicProfileAnchor() const noexcept { return m_publicProfileAnchor.Get(); }
    void SetPublicProfileAnchor(engine::SceneObject* a_anchor) { m_publicProfileAnchor = a_anchor; }
    [[nodiscard]] const engine::Lifetime& CellLifetime() const noexcept { return m_lifetime; }

    void UniqueDisposing() override;

private:
    void OnAvatarThumbObtained(const ZVKRankingCellModel::Sprite& a_sprite);
    void SetAvatarBigOnPopUpAsync(const ZVKRankingCellModel::Sprite& a_sprite);
    void ShowProfileError(const std::string& a_error);

    engine::TemplateRef m_publicProfilePopup;
    engine::TemplateRef m_avatarComponent;
    engine::Ref<engine::SceneObject> m_avatarAnchor;
    bool m_animateAvatarOnLoading{};
    engine::TemplateRef m_upsTemplate;
    engine::Ref<engine::ui::Button> m_btnCell;

    State m_state{State::Idle};
    RankingEntryStyle m_actualStyle{RankingEntryStyle::None};
    bool m_isActuallyMe{};
    engine::Ref<home::AvatarUIComponent> m_avatarInstance;
    engine::Ref<PublicProfileUIComponent> m_publicProfile;
    engine::Ref<engine::SceneObject> m_publicProfileAnchor;
    engine::Ref<engine::SceneObject> m_upsInstance;
    frame::ZVKCompositeDisposable m_rowSubscriptions;
    engine::Lifetime m_lifetime;
};

} // namespace tournament

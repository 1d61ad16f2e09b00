#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "frame/mvvm/ZVKViewPartModel.h"
#include "frame/ui/RetrailState.h"

namespace frame {

class INavigator;

// The model of the retry and invitation pop-up (ZVKMonoPopUpRetry): which message and icon it shows,
// its texts, and what its buttons do. A concrete model chooses the state and fills the texts when it is
// constructed.
//
//   auto model = std::make_shared<ZVKPopUpInvitationModel>(navigator, "ana", 47, 3, true);
//   model->OnClose().Add(engine::Delegate<>::Bind<&Notice::Finished>(notice));   // before Construct
//   popUp.Construct(model);
//
// OnClose is raised to close the pop-up; its handlers run in the order they were added, so a creator's
// handler added before construction runs before the view's. The navigator is observed and must outlive
// the model. Identity type; main thread only.
class ZVKPopUpRetryModel : public ZVKViewPartModel {
public:
    using CloseHandler = engine::Delegate<>;
    using InteractCallback = std::function<void()>;

    ~ZVKPopUpRetryModel() override = default;

    // Buttons
    // Accept: the model's own part, then in the Info* states share the invitation and stay open; in every
    // other state the caller's extra action (when set) and then close.
    void InteractAction();
    // The model's own part of inserting a code, then close.
    void InsertCodeAction();
    // Raises OnClose.
    void Close();
    // Shares the invitation for the model's user name.
    void ShareCode() const;

    // Events and callbacks
    [[nodiscard]] engine::EventSink<> OnClose() { return m_onClose.Sink(); }
    [[nodiscard]] const InteractCallback& OnInteractAction() const noexcept { return m_onInteractAction; }
    void SetOnInteractAction(InteractCallback a_action) { m_onInteractAction = std::move(a_action); }
    [[nodiscard]] bool HaveCloseBtn() const noexcept { return m_haveCloseBtn; }
    void SetHaveCloseBtn(bool a_haveCloseBtn) noexcept { m_haveCloseBtn = a_haveCloseBtn; }

    // Reading
    [[nodiscard]] RetrailState State() const noexcept { return m_state; }
    [[nodiscard]] RetrailImageState IconState() const noexcept { return m_iconState; }
    [[nodiscard]] bool InvitationValidated() const noexcept { return m_invitationValidated; }
    [[nodiscard]] const std::string& UserName() const noexcept { return m_userName; }
    [[nodiscard]] int MaxRetries() const noexcept { return m_maxRetries; }
    [[nodiscard]] int Retries() const noexcept { return m_retries; }
    [[nodiscard]] const std::string& Title() const noexcept { return m_title; }
    [[nodiscard]] const std::string& SubTitle() const noexcept { return m_subTitle; }
    [[nodiscard]] const std::string& Info() const noexcept { return m_info; }
    [[nodiscard]] const std::string& Btn1() const noexcept { return m_btn1; }
    [[nodiscard]] const std::string& Btn2() const noexcept { return m_btn2; }

protected:
    // The user name is kept with its first character in upper case, as the texts show it.
    ZVKPopUpRetryModel(INavigator& a_navigator, const std::string& a_userName, int a_maxRetries, int a_retries,
                       bool a_invitationValidated);

    // Fills the texts and the icon from the state.
    virtual void SetState() = 0;
    virtual void SpecificInteract() = 0;
    virtual void SpecificInsertCode() = 0;

    // Looks the four texts up by localisation key; "*" in the info text becomes the user name.
    void SetTexts(const char* a_titleKey, const char* a_subTitleKey, const char* a_infoKey, const char* a_btn1Key);

    RetrailState m_state{RetrailState::CodeAcepted};
    RetrailImageState m_iconState{RetrailImageState::New};
    INavigator& m_navigator;

private:
    // Keeps OnClose safe to raise with no other subscriber, as the pop-up's creators expect.
    static void NoOne() {}

    int m_maxRetries{};
    int m_retries{};
    std::string m_userName;
    bool m_invitationValidated{};
    std::string m_title;
    std::string m_subTitle;
    std::string m_info;
    std::string m_btn1;
    std::string m_btn2;
    bool m_haveCloseBtn{};
    engine::Event<> m_onClose;
    InteractCallback m_onInteractAction{};
};

} // namespace frame

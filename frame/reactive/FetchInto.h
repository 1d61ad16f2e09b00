#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "frame/reactive/ZVKReactiveProperty.h"

namespace frame {

// The two callbacks a screen's model gives a request whose answer fills one of its properties.
//
//   m_playerManager->GetMyProfile(FetchInto::Property(GetLifetime(), m_myProfileDTO),
//                                 FetchInto::LogFailure("ZVKHomeViewModel", "the profile"));
//
// An answer that comes after the model ended is dropped; a failure logs
// "<owner>: <what> could not be fetched: <error>" and leaves the property as it was. Main thread only.
class FetchInto {
public:
    FetchInto() = delete;

    // Sets a_property to the answer while a_owner lives; a_property must be a member of that owner.
    template <typename T>
    [[nodiscard]] static auto Property(const engine::Lifetime& a_owner, ZVKReactiveProperty<T>& a_property) {
        return engine::BindToLifetime(a_owner, [&a_property](const auto& a_answer) { a_property.SetValue(a_answer); });
    }

    [[nodiscard]] static std::function<void(const std::string&)> LogFailure(std::string_view a_owner,
                                                                            std::string_view a_what);
};

} // namespace frame

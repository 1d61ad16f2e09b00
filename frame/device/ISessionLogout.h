#pragma once

#include <functional>
#include <string>

namespace frame {

// What the gyroscope gate's button needs of the login session: signing the player out. The
// authentication manager answers it; the player is signed out locally whatever the backend says.
class ISessionLogout {
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string&)>;

    virtual ~ISessionLogout() = default;
    ISessionLogout(const ISessionLogout&) = delete;
    ISessionLogout& operator=(const ISessionLogout&) = delete;

    virtual void Logout(Success a_success, Failure a_failure) = 0;

protected:
    ISessionLogout() = default;
};

} // namespace frame

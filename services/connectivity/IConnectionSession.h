#pragma once

#include <functional>
#include <string>

namespace services {

// What the connection manager asks of the login session when the app's focus changes: is a player
// stored, what compilation number does the server run, and the forced-update decision on it. The
// authentication manager answers it.
class IConnectionSession {
public:
    using CompilationNumberSuccess = std::function<void(int)>;
    using Failure = std::function<void(const std::string&)>;

    virtual ~IConnectionSession() = default;
    IConnectionSession(const IConnectionSession&) = delete;
    IConnectionSession& operator=(const IConnectionSession&) = delete;

    // A logged player is stored (WhoIsLogged gives one).
    [[nodiscard]] virtual bool HasLoggedPlayer() const = 0;
    virtual void GetCompilationNumber(CompilationNumberSuccess a_success, Failure a_failure) = 0;
    // Opens the forced-update screen and answers true when the server's number asks for it.
    virtual bool CheckIfForceUpdateApp(int a_serverCompilationNumber) = 0;

protected:
    IConnectionSession() = default;
};

} // namespace services

#pragma once

#include <optional>
#include <string_view>

#include "backend/gateways/authentication/Credentials.h"

namespace frame {
template <typename T> class ILocalStorage;
}

namespace platform::credentials {
class CredentialStore;
}

namespace backend {

// The sign-in kept for silent re-login: the user name under "lastCredentials" in the preference store, the
// password only in the protected credential store. The protected entry, also named "lastCredentials", holds
// the password together with the user name it belongs to, so that a password is never paired with another
// user's name.
//
//   SavedSignIn signIn(credentialsStorage, credentialStore);
//   signIn.Save("ana", password);                                  // after a login
//   if (const std::optional<Credentials> saved = signIn.Read()) Login(saved->UserName(), saved->Password());
//   signIn.Remove();                                               // at logout
//
// A user name without its protected password is no saved sign-in. Nothing here writes a password to the
// log or to the preference store. Main thread; the stores must outlive it.
class SavedSignIn {
public:
    static constexpr std::string_view s_key{"lastCredentials"};
    static constexpr std::string_view s_protectedEntry{"lastCredentials"};

    SavedSignIn(frame::ILocalStorage<Credentials>& a_storage, platform::credentials::CredentialStore& a_protected);
    SavedSignIn(const SavedSignIn&) = delete;
    SavedSignIn& operator=(const SavedSignIn&) = delete;

    // Replaces the saved sign-in. Should the protected store fail, the user name stays without a password,
    // which reads as no saved sign-in, and a warning says so.
    void Save(std::string_view a_userName, std::string_view a_password);
    // The saved sign-in, or nothing. An entry of the older form, with the password in the preference store,
    // is read with that password, which is then moved into the protected store.
    [[nodiscard]] std::optional<Credentials> Read();
    void Remove();

private:
    [[nodiscard]] bool Protect(std::string_view a_userName, std::string_view a_password);
    [[nodiscard]] std::optional<Credentials> ReadEntry() const;
    [[nodiscard]] std::optional<Credentials> ReadProtected(std::string_view a_userName);

    frame::ILocalStorage<Credentials>& m_storage;
    platform::credentials::CredentialStore& m_protected;
};

} // namespace backend

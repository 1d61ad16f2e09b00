/*
 * Keeps one sign-in split over two stores and joins it again when it is read. Saving writes the
 * preference entry first, with an empty password, and then a JSON object with the name and the
 * password into the protected store. Reading starts from the preference entry: a password found
 * there is returned and moved, and an empty one leads on to the protected entry, which counts if
 * its user name is the same. Malformed JSON in either store ends as an absent sign-in, not as an
 * exception.
 */
#include "backend/gateways/authentication/SavedSignIn.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonError.h"
#include "frame/storage/ILocalStorage.h"
#include "platform/credentials/CredentialStore.h"

namespace backend {
namespace {

// Protect writes these member names and ReadProtected looks for them, so renaming one makes the
// entries already stored read as absent.
constexpr std::string_view s_userNameMember{"userName"};
constexpr std::string_view s_passwordMember{"password"};

} // namespace

SavedSignIn::SavedSignIn(frame::ILocalStorage<Credentials>& a_storage,
                         platform::credentials::CredentialStore& a_protected)
    : m_storage(a_storage), m_protected(a_protected) {}

void SavedSignIn::Save(std::string_view a_userName, std::string_view a_password) {
    // The empty password sends the next Read to the protected store. If Protect then fails while
    // the protected entry still belongs to "bob", a preference entry for "ana" does not match it,
    // and Read returns nothing.
    m_storage.Save(s_key, Credentials(std::string(a_userName), std::string()));
    if (!Protect(a_userName, a_password))
        engine::Log::Warning("SavedSignIn: the protected store could not keep the password of the saved sign-in; "
                             "the next start will ask the player to log in");
}

std::optional<Credentials> SavedSignIn::Read() {
    const std::optional<Credentials> entry = ReadEntry();
    if (!entry) return std::nullopt;
    if (!entry->Password().empty()) {
        // The older form: move the password out of the preference store, unless the protected store fails,
        // in which case the entry stays as it is and the move is tried again next time.
        if (Protect(entry->UserName(), entry->Password()))
            m_storage.Save(s_key, Credentials(entry->UserName(), std::string()));
        // The entry read before the move is returned, so the caller gets the password whether or
        // not the move succeeded.
        return entry;
    }
    return ReadProtected(entry->UserName());
}

void SavedSignIn::Remove() {
    // Once this entry is gone, Read stops before it looks at the protected store, so a password
    // left behind by a failed delete is not returned.
    m_storage.Remove(s_key);
    if (m_protected.Delete(s_protectedEntry) == platform::credentials::CredentialStatus::StorageFailure)
        engine::Log::Warning("SavedSignIn: the protected store could not remove the password of the saved sign-in");
}

bool SavedSignIn::Protect(std::string_view a_userName, std::string_view a_password) {
    // Two pairs that start with a string make a JSON object, such as
    // {"userName":"ana","password":"x"}. One Put stores both, so the name and the password are
    // replaced together.
    const nlohmann::ordered_json secret{{s_userNameMember, a_userName}, {s_passwordMember, a_password}};
    return m_protected.Put(s_protectedEntry, secret.dump()) == platform::credentials::CredentialStatus::Ok;
}

std::optional<Credentials> SavedSignIn::ReadEntry() const {
    try {
        return m_storage.Get(s_key);
    } catch (const engine::json::JsonError& error) {
        // The unreadable entry is left in place; a later Save writes over it.
        engine::Log::Error(std::string("SavedSignIn: the saved sign-in cannot be read and counts as absent: ") +
                           error.what());
        return std::nullopt;
    }
}

std::optional<Credentials> SavedSignIn::ReadProtected(std::string_view a_userName) {
    const platform::credentials::CredentialLookup found = m_protected.Get(s_protectedEntry);
    // Every status other than Ok ends the same way, without a log line.
    if (found.m_status != platform::credentials::CredentialStatus::Ok) return std::nullopt;
    // With exceptions switched off, malformed text gives a discarded value, for which is_object()
    // is false, so the check below covers it too.
    const nlohmann::ordered_json secret = nlohmann::ordered_json::parse(found.m_secret, nullptr, false);
    // The order matters: at() throws on a value that is no object or lacks the member, and get_ref
    // below throws on a member that is no string.
    const bool wellFormed = secret.is_object() && secret.contains(s_userNameMember) &&
                            secret.contains(s_passwordMember) && secret.at(s_userNameMember).is_string() &&
                            secret.at(s_passwordMember).is_string();
    if (!wellFormed) {
        // The entry's text is kept out of the message, since it may contain a password.
        engine::Log::Warning("SavedSignIn: the protected entry of the saved sign-in is not in its form; it is ignored");
        return std::nullopt;
    }
    // A password kept for another user is no saved sign-in of this one.
    if (secret.at(s_userNameMember).get_ref<const std::string&>() != a_userName) return std::nullopt;
    return Credentials(std::string(a_userName), secret.at(s_passwordMember).get<std::string>());
}

} // namespace backend

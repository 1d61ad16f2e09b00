/*
 * Holds the profile values being edited and maps them to JSON. ProfileData owns one, fills it from
 * the logged player and passes edits on to its setters; the field list then gives the values to
 * send.
 */
#pragma once

#include <string>

#include "engine/json/FieldList.h"

namespace backend {

// The editable part of the profile, sent as the profile update's "profilePlayerData".
class ProfilePlayerData {
public:
    ProfilePlayerData() = default;
    ProfilePlayerData(double a_birthday, std::string a_uploadIdMain, std::string a_uploadIdThumb);

    // Operations
    void UpdateUploadId(std::string a_uploadId) { m_uploadIdMain = std::move(a_uploadId); }
    // Changes only the thumbnail id and has no effect on HasPicture, so a change of picture needs
    // UpdateUploadId as well.
    void UpdateUploadThumbId(std::string a_uploadId) { m_uploadIdThumb = std::move(a_uploadId); }
    // An empty main upload id stands for the character avatar.
    [[nodiscard]] bool HasPicture() const { return !m_uploadIdMain.empty(); }
    // A full copy by value: later edits to either one do not reach the other.
    [[nodiscard]] ProfilePlayerData Clone() const { return *this; }

    // Fields
    [[nodiscard]] double Birthday() const { return m_birthday; }
    [[nodiscard]] const std::string& Genre() const { return m_genre; }
    [[nodiscard]] const std::string& Email() const { return m_email; }
    [[nodiscard]] const std::string& UploadIdMain() const { return m_uploadIdMain; }
    [[nodiscard]] const std::string& UploadIdThumb() const { return m_uploadIdThumb; }

    void SetBirthday(double a_birthday) { m_birthday = a_birthday; }
    void SetGenre(std::string a_genre) { m_genre = std::move(a_genre); }
    void SetEmail(std::string a_email) { m_email = std::move(a_email); }
    // Does the same as UpdateUploadId, so an empty text here also selects the avatar.
    void SetUploadIdMain(std::string a_uploadId) { m_uploadIdMain = std::move(a_uploadId); }
    void SetUploadIdThumb(std::string a_uploadId) { m_uploadIdThumb = std::move(a_uploadId); }

    // JSON form
    static constexpr auto Fields() {
        using engine::json::Field;
        // Genre and e-mail are listed even though the three-argument constructor leaves them
        // empty, so set them first if the update should carry them.
        return engine::json::FieldList(
            Field("birthday", &ProfilePlayerData::m_birthday), Field("genre", &ProfilePlayerData::m_genre),
            Field("email", &ProfilePlayerData::m_email), Field("uploadIdMain", &ProfilePlayerData::m_uploadIdMain),
            Field("uploadIdThumb", &ProfilePlayerData::m_uploadIdThumb));
    }
    bool operator==(const ProfilePlayerData&) const = default;

private:
    double m_birthday{};
    std::string m_genre;
    std::string m_email;
    std::string m_uploadIdMain;
    std::string m_uploadIdThumb;
};

} // namespace backend

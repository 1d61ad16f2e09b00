#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "frame/utils/DateTime.h"

namespace engine {
class Texture2D;
}

namespace backend {

class FiscalDataDTO;

// The fiscal-data form's working copy, with the two identity-document photos. It is never sent itself:
// ToFiscalDto makes the record that is.
class PlayerFiscalDataDTO {
public:
    // Upload keys of the two document photos.
    static constexpr std::string_view FrontImageKey{"messageTemporalFrontImage.png"};
    static constexpr std::string_view BackImageKey{"messageTemporalBackImage.png"};

    // The record to save: a transfer is requested with it, no field is in error yet, and only the
    // backend sets a status.
    [[nodiscard]] FiscalDataDTO ToFiscalDto() const;

    // The expiry as a UTC millisecond timestamp one day later than the date itself, so that a document
    // stays valid through the whole of its last day.
    [[nodiscard]] double ExpirationDouble() const;

    // Fields
    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] const std::string& Surnames() const { return m_surnames; }
    [[nodiscard]] const std::string& FiscalAdress() const { return m_fiscalAdress; }
    [[nodiscard]] const std::string& AccountPaypal() const { return m_accountPaypal; }
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& FrontDni() const { return m_frontDni; }
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& BackDni() const { return m_backDni; }
    [[nodiscard]] const std::string& UploadIdDniFront() const { return m_uploadIdDniFront; }
    [[nodiscard]] const std::string& UploadIdDniBack() const { return m_uploadIdDniBack; }

    void UpdateName(std::string a_name) { m_name = std::move(a_name); }
    void UpdateSurnames(std::string a_surnames) { m_surnames = std::move(a_surnames); }
    void UpdateExpirationDate(frame::DateTime a_expiration) { m_expiration = a_expiration; }
    void UpdateFiscalAdress(std::string a_adress) { m_fiscalAdress = std::move(a_adress); }
    void UpdateAccountPaypal(std::string a_account) { m_accountPaypal = std::move(a_account); }
    void UpdateFrontDni(std::shared_ptr<engine::Texture2D> a_photo) { m_frontDni = std::move(a_photo); }
    void UpdateBackDni(std::shared_ptr<engine::Texture2D> a_photo) { m_backDni = std::move(a_photo); }
    void UpdateIdFrontDni(std::string a_uploadId) { m_uploadIdDniFront = std::move(a_uploadId); }
    void UpdateIdBackDni(std::string a_uploadId) { m_uploadIdDniBack = std::move(a_uploadId); }

private:
    std::string m_name;
    std::string m_surnames;
    frame::DateTime m_expiration;
    std::string m_fiscalAdress;
    std::string m_accountPaypal;
    std::shared_ptr<engine::Texture2D> m_frontDni;
    std::shared_ptr<engine::Texture2D> m_backDni;
    std::string m_uploadIdDniFront;
    std::string m_uploadIdDniBack;
};

} // namespace backend

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/dto/fiscal/FiscalDataStatus.h"
#include "backend/gateways/GatewayCallbacks.h"

namespace services {
class ZVKFiscalDataValidationEventData;
}

namespace backend {

class FiscalDataDTO;
class PlayerFiscalDataDTO;

// The fiscal data's backend door: reading and saving the data, the validation notification, the check that
// a PayPal account is free, and the upload of the two identity-document photos. Every failure gets the
// errors text, or the uploader's text for the photos. A photo upload made while another runs is dropped,
// and neither of its callbacks ever runs. Main thread.
class IFiscalDataGateway {
public:
    // Bytes of one encoded image.
    using ImageBytes = std::vector<std::uint8_t>;

    virtual ~IFiscalDataGateway() = default;
    IFiscalDataGateway(const IFiscalDataGateway&) = delete;
    IFiscalDataGateway& operator=(const IFiscalDataGateway&) = delete;

    virtual void GetData(Success<FiscalDataDTO> a_success, TextFailure a_failure) = 0;
    // Saves the data and hands back the status the backend gives it; Unespecified, after a log line, when
    // the answer does not say.
    virtual void UpdateData(FiscalDataDTO a_data, Success<store::FiscalDataStatus> a_success,
                            TextFailure a_failure) = 0;
    // No notification, after a log line, when the answer holds none that can be read.
    virtual void GetFiscalDataNotification(Success<std::optional<services::ZVKFiscalDataValidationEventData>> a_success,
                                           TextFailure a_failure) = 0;
    virtual void FiscalDataNotificationRead(std::string a_notificationId, Success<> a_success,
                                            TextFailure a_failure) = 0;
    // Uploads the front and the back photo (a_binaries holds both, front first; fewer throws
    // std::invalid_argument) and hands back the record with their upload ids. Nothing is saved: the caller
    // saves the data with UpdateData.
    virtual void UpdatePlayerDniPhotos(PlayerFiscalDataDTO a_playerFiscalDataDTO, std::vector<ImageBytes> a_binaries,
                                       Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure) = 0;
    // False when the answer does not say.
    virtual void CheckPaypalAccountFree(std::string a_paypalAccount, Success<bool> a_success,
                                        TextFailure a_failure) = 0;

protected:
    IFiscalDataGateway() = default;
};

} // namespace backend

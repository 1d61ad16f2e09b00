#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/gateways/BusyFlag.h"
#include "backend/gateways/CustomEventGateway.h"
#include "backend/gateways/IFiscalDataGateway.h"

namespace backend {

class IUploaderMediaGateway;

// The fiscal data's backend door: custom events through this gateway's pending list, and the document
// photos through its uploader.
//
//   FiscalDataGateWay fiscal(backendContext, std::make_unique<BackendUploaderMediaGateway>(backendContext));
//   fiscal.UpdatePlayerDniPhotos(form, {frontPng, backPng}, [&](const PlayerFiscalDataDTO& a_withIds) {
//       fiscal.UpdateData(a_withIds.ToFiscalDto(), OnSaved, OnFailed);
//   }, OnFailed);
//
// The three photo operations share one busy flag: while any of them runs, a call of any of them is
// dropped. Every outcome of the upload gives the flag up before the caller's callback runs. Identity type;
// main thread.
class FiscalDataGateWay final : public CustomEventGateway, public IFiscalDataGateway {
public:
    // Throws std::invalid_argument without an uploader.
    FiscalDataGateWay(BackendContext& a_context, std::unique_ptr<IUploaderMediaGateway> a_uploaderMediaGateway);
    ~FiscalDataGateWay() override;

    // IFiscalDataGateway ---------------------------------------------------------------------------------------
    void GetData(Success<FiscalDataDTO> a_success, TextFailure a_failure) override;
    void UpdateData(FiscalDataDTO a_data, Success<store::FiscalDataStatus> a_success, TextFailure a_failure) override;
    void GetFiscalDataNotification(Success<std::optional<services::ZVKFiscalDataValidationEventData>> a_success,
                                   TextFailure a_failure) override;
    void FiscalDataNotificationRead(std::string a_notificationId, Success<> a_success, TextFailure a_failure) override;
    void UpdatePlayerDniPhotos(PlayerFiscalDataDTO a_playerFiscalDataDTO, std::vector<ImageBytes> a_binaries,
                               Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure) override;
    void CheckPaypalAccountFree(std::string a_paypalAccount, Success<bool> a_success, TextFailure a_failure) override;

    // Beyond the interface: one photo each, a_binaries holding it as its first image -----------------------------
    void UpdatePlayerDniFrontPhoto(PlayerFiscalDataDTO a_playerFiscalDataDTO, std::vector<ImageBytes> a_binaries,
                                   Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure);
    void UpdatePlayerDniBackPhoto(PlayerFiscalDataDTO a_playerFiscalDataDTO, std::vector<ImageBytes> a_binaries,
                                  Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure);

private:
    enum class DniSide { Front, Back };

    // Uploads a_binaries' first images as the photos of a_sides, in order, and writes their upload ids.
    void UploadDniPhotos(std::vector<DniSide> a_sides, PlayerFiscalDataDTO a_playerFiscalDataDTO,
                         std::vector<ImageBytes> a_binaries, Success<PlayerFiscalDataDTO> a_success,
                         TextFailure a_failure);

    BusyFlag m_updatingUserPhoto{};
    // Last: it goes first, while the flag its callbacks release still exists.
    std::unique_ptr<IUploaderMediaGateway> m_uploaderMediaGateway;
};

} // namespace backend

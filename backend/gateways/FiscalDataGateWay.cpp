/*
 * Sends fiscal data operations to the backend along two paths. Plain operations each queue one
 * custom event whose build function owns a copy of the arguments. The three photo operations meet
 * in UploadDniPhotos, which takes the shared busy flag, uploads the images and returns the
 * caller's record with the new upload ids filled in. Nothing here sends that record on, so the
 * caller has to pass the ids to UpdateData to have them stored with the fiscal data.
 */
#include "backend/gateways/FiscalDataGateWay.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"
#include "backend/gateways/PhotoUpload.h"
#include "backend/media/IUploaderMediaGateway.h"
#include "backend/requests/fiscaldata/FiscalData_CheckPaypalAccountFree_Request.h"
#include "backend/requests/fiscaldata/FiscalData_GetFiscalData_Request.h"
#include "backend/requests/fiscaldata/FiscalData_UpdateFiscalData_Request.h"
#include "backend/requests/player/FiscalData_FiscalDataNotificationRead_Request.h"
#include "backend/requests/player/FiscalData_GetFiscalDataNotification_Request.h"

namespace backend {

FiscalDataGateWay::FiscalDataGateWay(BackendContext& a_context,
                                     std::unique_ptr<IUploaderMediaGateway> a_uploaderMediaGateway)
    : CustomEventGateway(a_context), m_uploaderMediaGateway(std::move(a_uploaderMediaGateway)) {
    // Tested once here, because UploadDniPhotos dereferences the uploader without a test of its
    // own.
    if (!m_uploaderMediaGateway)
        throw std::invalid_argument("FiscalDataGateWay: a media uploader is needed for the document photos");
}

// Defined here rather than in the header, where IUploaderMediaGateway is only declared: unique_ptr
// needs the complete type to delete it.
FiscalDataGateWay::~FiscalDataGateWay() = default;

void FiscalDataGateWay::GetData(Success<FiscalDataDTO> a_success, TextFailure a_failure) {
    QueueTextForm(
        "FiscalData_GetFiscalData_Request", [] { return FiscalData_GetFiscalData_Request(); }, std::move(a_success),
        std::move(a_failure));
}

void FiscalDataGateWay::UpdateData(FiscalDataDTO a_data, Success<store::FiscalDataStatus> a_success,
                                   TextFailure a_failure) {
    // The build function may run again for a re-send, so it owns the data and passes it on without
    // moving it out.
    QueueTextForm(
        "FiscalData_UpdateFiscalData_Request",
        [data = std::move(a_data)] { return FiscalData_UpdateFiscalData_Request().SetFiscalData(data); },
        std::move(a_success), std::move(a_failure));
}

void FiscalDataGateWay::GetFiscalDataNotification(
    Success<std::optional<services::ZVKFiscalDataValidationEventData>> a_success, TextFailure a_failure) {
    QueueTextForm(
        "FiscalData_GetFiscalDataNotification_Request", [] { return FiscalData_GetFiscalDataNotification_Request(); },
        std::move(a_success), std::move(a_failure));
}

void FiscalDataGateWay::FiscalDataNotificationRead(std::string a_notificationId, Success<> a_success,
                                                   TextFailure a_failure) {
    QueueTextForm(
        "FiscalData_FiscalDataNotificationRead_Request",
        [id = std::move(a_notificationId)] {
            return FiscalData_FiscalDataNotificationRead_Request().SetFiscalDataId(id);
        },
        std::move(a_success), std::move(a_failure));
}

void FiscalDataGateWay::UpdatePlayerDniPhotos(PlayerFiscalDataDTO a_playerFiscalDataDTO,
                                              std::vector<ImageBytes> a_binaries,
                                              Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure) {
    // The sides are listed in the order of the images: a_binaries[0] is the front and
    // a_binaries[1] the back.
    UploadDniPhotos({DniSide::Front, DniSide::Back}, std::move(a_playerFiscalDataDTO), std::move(a_binaries),
                    std::move(a_success), std::move(a_failure));
}

void FiscalDataGateWay::CheckPaypalAccountFree(std::string a_paypalAccount, Success<bool> a_success,
                                               TextFailure a_failure) {
    QueueTextForm(
        "FiscalData_CheckPaypalAccountFree_Request",
        [account = std::move(a_paypalAccount)] {
            return FiscalData_CheckPaypalAccountFree_Request().SetPaypalAccount(account);
        },
        std::move(a_success), std::move(a_failure));
}

void FiscalDataGateWay::UpdatePlayerDniFrontPhoto(PlayerFiscalDataDTO a_playerFiscalDataDTO,
                                                  std::vector<ImageBytes> a_binaries,
                                                  Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure) {
    UploadDniPhotos({DniSide::Front}, std::move(a_playerFiscalDataDTO), std::move(a_binaries), std::move(a_success),
                    std::move(a_failure));
}

void FiscalDataGateWay::UpdatePlayerDniBackPhoto(PlayerFiscalDataDTO a_playerFiscalDataDTO,
                                                 std::vector<ImageBytes> a_binaries,
                                                 Success<PlayerFiscalDataDTO> a_success, TextFailure a_failure) {
    // The back photo is expected as a_binaries[0] here, not at the second place it has in
    // UpdatePlayerDniPhotos.
    UploadDniPhotos({DniSide::Back}, std::move(a_playerFiscalDataDTO), std::move(a_binaries), std::move(a_success),
                    std::move(a_failure));
}

void FiscalDataGateWay::UploadDniPhotos(std::vector<DniSide> a_sides, PlayerFiscalDataDTO a_playerFiscalDataDTO,
                                        std::vector<ImageBytes> a_binaries, Success<PlayerFiscalDataDTO> a_success,
                                        TextFailure a_failure) {
    // Runs before the flag is taken, so a call with too few images throws even while another
    // upload is running, and leaves the flag as it was. Two sides with one image give "2 document
    // photos are needed, got 1". Surplus images are accepted and ignored.
    if (a_binaries.size() < a_sides.size())
        throw std::invalid_argument("FiscalDataGateWay: " + std::to_string(a_sides.size()) +
                                    " document photos are needed, got " + std::to_string(a_binaries.size()));
    std::optional<BusyFlag::Call> call = m_updatingUserPhoto.Take();
    // Another photo operation holds the flag: this call ends silently and neither callback runs.
    if (!call) return;

    std::vector<UploadResource> resources;
    resources.reserve(a_sides.size());
    for (std::size_t index = 0; index < a_sides.size(); ++index) {
        // The resource key tells the front from the back, while its position in the list ties it
        // to its side when the ids come back.
        const std::string_view key =
            a_sides[index] == DniSide::Front ? PlayerFiscalDataDTO::FrontImageKey : PlayerFiscalDataDTO::BackImageKey;
        resources.emplace_back(std::string(key), std::move(a_binaries[index]));
    }
    // The hold on the flag goes along with the upload; once moved from, the local call releases
    // nothing when this function returns. Until then, an exception while the resources are built
    // frees the flag through the call's destructor. weak_from_this().lock() gives a null pointer,
    // not an exception, when no shared_ptr owns the gateway.
    UploadPhotos(
        *m_uploaderMediaGateway, GetLifetime(), Context().AwaitAnswer(weak_from_this().lock()), std::move(*call),
        std::move(resources),
        [sides = std::move(a_sides), record = std::move(a_playerFiscalDataDTO),
         success = std::move(a_success)](const std::vector<std::string>& a_uploadIds) {
            // The captured record is const inside this lambda, so the ids go into a copy. Fields
            // other than the photo ids of the uploaded sides keep the values the caller passed in.
            PlayerFiscalDataDTO withPhotos = record;
            // Ids are matched to sides by position, so a_uploadIds needs at least one entry for
            // each side, in upload order. With only Back requested, a_uploadIds[0] becomes the
            // back id and the front id stays untouched.
            for (std::size_t index = 0; index < sides.size(); ++index) {
                if (sides[index] == DniSide::Front)
                    withPhotos.UpdateIdFrontDni(a_uploadIds[index]);
                else
                    withPhotos.UpdateIdBackDni(a_uploadIds[index]);
            }
            // An empty success callback is allowed; the updated record is then dropped.
            if (success) success(withPhotos);
        },
        std::move(a_failure));
}

} // namespace backend

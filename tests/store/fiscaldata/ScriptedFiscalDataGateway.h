/*
 * Reading the data, updating them and uploading photos each have a queue of their own, so answers
 * go oldest first within one kind, while the kinds can be answered in any order. Updates and
 * uploads also leave a copy of what was sent, which stays after the answer. The notification and
 * PayPal requests are neither kept nor answered, so code that waits for their callbacks gets no
 * reply.
 */
#pragma once
// Test helper: a fiscal-data gateway that keeps every request for the test to answer, and what was sent.
//
//   ScriptedFiscalDataGateway fiscal;
//   fiscal.AnswerData(R"({"fiscalDataStatus": 3, "name": "Ana", "errorFields": {"name": true}})");
//   fiscal.AnswerUpdate(FiscalDataStatus::InProcess);

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/dto/fiscal/FiscalDataDTO.h"
#include "backend/dto/fiscal/PlayerFiscalDataDTO.h"
#include "backend/gateways/IFiscalDataGateway.h"
#include "engine/json/Json.h"
#include "tests/store/wallet/TakeOldest.h"

namespace store::test {

class ScriptedFiscalDataGateway final : public backend::IFiscalDataGateway {
public:
    template <typename... Value> using Success = backend::Success<Value...>;
    using TextFailure = backend::TextFailure;

    // Answers, oldest request first
    void AnswerData(std::string_view a_json) {
        // The answer is written as JSON and read through FromJson, so a test exercises the reading
        // of the DTO as well as the code that receives it.
        TakeOldest(m_data, "data").first(engine::json::FromJson<backend::FiscalDataDTO>(engine::json::Parse(a_json)));
    }
    void FailData(const std::string& a_error) { TakeOldest(m_data, "data").second(a_error); }
    void AnswerUpdate(FiscalDataStatus a_status) { TakeOldest(m_updates, "update").first(a_status); }
    void FailUpdate(const std::string& a_error) { TakeOldest(m_updates, "update").second(a_error); }
    // The upload hands back the record with the two ids.
    void AnswerPhotos(std::string a_frontId, std::string a_backId) {
        // The record is the one that came with the oldest upload. Only its two ids are changed, so
        // every other field goes back to the caller as it was sent.
        auto [record, callbacks] = TakeOldest(m_photos, "photo upload");
        record.UpdateIdFrontDni(std::move(a_frontId));
        record.UpdateIdBackDni(std::move(a_backId));
        callbacks.first(record);
    }

    // What was sent
    [[nodiscard]] const std::vector<backend::FiscalDataDTO>& Updates() const noexcept { return m_sent; }
    [[nodiscard]] const std::vector<std::vector<ImageBytes>>& Uploads() const noexcept { return m_uploaded; }

    void GetData(Success<backend::FiscalDataDTO> a_success, TextFailure a_failure) override {
        m_data.emplace_back(std::move(a_success), std::move(a_failure));
    }
    void UpdateData(backend::FiscalDataDTO a_data, Success<FiscalDataStatus> a_success,
                    TextFailure a_failure) override {
        // An update is answered with a status alone, so Updates() is where a test sees the data
        // that were sent, one entry per call in call order.
        m_sent.push_back(std::move(a_data));
        m_updates.emplace_back(std::move(a_success), std::move(a_failure));
    }
    // Empty on purpose for the caller's side: neither callback runs and nothing is noted.
    void GetFiscalDataNotification(Success<std::optional<services::ZVKFiscalDataValidationEventData>>,
                                   TextFailure) override {}
    void FiscalDataNotificationRead(std::string, Success<>, TextFailure) override {}
    void UpdatePlayerDniPhotos(backend::PlayerFiscalDataDTO a_data, std::vector<ImageBytes> a_binaries,
                               Success<backend::PlayerFiscalDataDTO> a_success, TextFailure a_failure) override {
        // The images are kept apart from the record because the answer needs only the record.
        // Uploads() holds one entry per call, each with the images of that call.
        m_uploaded.push_back(std::move(a_binaries));
        m_photos.emplace_back(std::move(a_data), std::make_pair(std::move(a_success), std::move(a_failure)));
    }
    void CheckPaypalAccountFree(std::string, Success<bool>, TextFailure) override {}

private:
    // Success callback first, failure callback second: the Answer methods call first and the Fail
    // methods call second.
    template <typename T> using Pending = std::deque<std::pair<Success<T>, TextFailure>>;

    Pending<backend::FiscalDataDTO> m_data;
    Pending<FiscalDataStatus> m_updates;
    // Unlike the other two queues, this one carries the sent record beside its callbacks, since
    // AnswerPhotos hands that record back.
    std::deque<std::pair<backend::PlayerFiscalDataDTO, std::pair<Success<backend::PlayerFiscalDataDTO>, TextFailure>>>
        m_photos;
    std::vector<backend::FiscalDataDTO> m_sent;
    std::vector<std::vector<ImageBytes>> m_uploaded;
};

} // namespace store::test

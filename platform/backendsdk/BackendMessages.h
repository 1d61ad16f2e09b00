#pragma once
// Messages the backend pushes over the live connection, unasked: script messages of the game's server
// scripts and the notice that a posted file has been stored.
//
//   {"kind": "ScriptMessage", "extCode": "FinishedTapper", "data": {"data": "<masked JSON text>"}}
//   {"kind": "UploadCompleteMessage", "uploadId": "u-17", "uploadData": {"origFileName": "photo.png"}}
//
//   sdk.AddScriptMessageListener([](const ScriptMessage& a_message) { Route(a_message.ExtCode(), a_message.DataText());
//   }); link.PushMessage(ScriptMessage::MakeJson("FinishedTapper", dataText));   // a service pushing one
//
// Readers never throw: a missing member reads as empty. Plain copyable records; main thread.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::backendsdk {

class ScriptMessage {
public:
    static constexpr std::string_view s_kind{"ScriptMessage"};

    explicit ScriptMessage(nlohmann::ordered_json a_json);
    [[nodiscard]] static nlohmann::ordered_json MakeJson(std::string_view a_extCode, std::string_view a_dataText);

    [[nodiscard]] const nlohmann::ordered_json& Json() const { return m_json; }
    [[nodiscard]] std::string ExtCode() const;
    // The "data" object, or a JSON null when it is absent or not an object.
    [[nodiscard]] const nlohmann::ordered_json& Data() const;
    // The text under "data"."data": the event's data as the server wrote it.
    [[nodiscard]] std::string DataText() const;

private:
    nlohmann::ordered_json m_json;
};

class UploadCompleteMessage {
public:
    static constexpr std::string_view s_kind{"UploadCompleteMessage"};

    explicit UploadCompleteMessage(nlohmann::ordered_json a_json);
    [[nodiscard]] static nlohmann::ordered_json MakeJson(std::string_view a_uploadId,
                                                         std::string_view a_originalFileName);

    [[nodiscard]] const nlohmann::ordered_json& Json() const { return m_json; }
    [[nodiscard]] std::string UploadId() const;
    // "uploadData"."origFileName": the file name of the posted form field.
    [[nodiscard]] std::string OriginalFileName() const;

private:
    nlohmann::ordered_json m_json;
};

} // namespace platform::backendsdk

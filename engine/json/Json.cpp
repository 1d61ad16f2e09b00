#include "engine/json/Json.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/JsonLimits.h"

namespace engine::json {
namespace {

// The library's messages open with its own tag ("[json.exception.parse_error.101] "), which ours replace,
// and may end by quoting the last token read ("; last read: '\"hunter2'"), which ours drop: the text
// may hold a password and errors reach the log. The position stays.
std::string Reason(const nlohmann::json::exception& a_error) {
    std::string_view text = a_error.what();
    if (const std::size_t tagEnd = text.find("] "); tagEnd != std::string_view::npos) text.remove_prefix(tagEnd + 2);
    if (const std::size_t quote = text.find("; last read: "); quote != std::string_view::npos)
        text = text.substr(0, quote);
    return std::string(text);
}

// Builds the value as the library's own parser does, in time linear in the text. The library's own
// builder inserts each member through the ordered map's linear lookup, which makes an object of many
// members quadratic; this one appends members and finds a repeated name through a hash index instead.
// It also stops at the depth and value limits: the parser keeps no stack of its own, while code that
// later walks the value recursively would.
class BoundedBuilder {
public:
    explicit BoundedBuilder(Json& a_root) : m_root(a_root) {}

    [[nodiscard]] const std::string& Refusal() const { return m_refusal; }

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool a_value) { return Add(Json(a_value)); }
    bool number_integer(Json::number_integer_t a_value) { return Add(Json(a_value)); }
    bool number_unsigned(Json::number_unsigned_t a_value) { return Add(Json(a_value)); }
    bool number_float(Json::number_float_t a_value, const Json::string_t&) { return Add(Json(a_value)); }
    bool string(Json::string_t& a_value) { return Add(Json(std::move(a_value))); }
    bool binary(Json::binary_t& a_value) { return Add(Json::binary(std::move(a_value))); }
    bool key(Json::string_t& a_value) {
        m_key = std::move(a_value);
        return true;
    }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }
    template <typename Exception> bool parse_error(std::size_t, const std::string&, const Exception& a_error) {
        throw a_error;
    }

private:
    using Members = Json::object_t::Container;

    // An object or array being filled. Small objects find a repeated name by a scan; larger ones keep a
    // hash index, so that an object of many members stays linear.
    struct OpenValue {
        static constexpr std::size_t ScanLimit = 16;

        [[nodiscard]] std::optional<std::size_t> Find(const Members& a_members, const std::string& a_name) const {
            if (m_index.empty()) {
                for (std::size_t member = 0; member < a_members.size(); ++member)
                    if (a_members[member].first == a_name) return member;
                return std::nullopt;
            }
            const auto found = m_index.find(a_name);
            return found == m_index.end() ? std::nullopt : std::optional<std::size_t>(found->second);
        }

        // Called after a member was appended.
        void Indexed(const Members& a_members) {
            if (a_members.size() < ScanLimit) return;
            if (m_index.empty()) {
                for (std::size_t member = 0; member < a_members.size(); ++member)
                    m_index.emplace(a_members[member].first, member);
            } else {
                m_index.emplace(a_members.back().first, a_members.size() - 1);
            }
        }

        Json* m_value{};
        std::unordered_map<std::string, std::size_t> m_index{};
    };

    bool Refuse(std::string a_reason) {
        m_refusal = std::move(a_reason);
        return false;
    }

    // Places a value where the parser stands and returns it, or nothing when a limit is passed.
    Json* Place(Json a_value) {
        if (++m_values > MaxValues) {
            Refuse("more than " + std::to_string(MaxValues) + " values");
            return nullptr;
        }
        if (m_open.empty()) {
            m_root = std::move(a_value);
            return &m_root;
        }
        OpenValue& parent = m_open.back();
        if (parent.m_value->is_array()) {
            parent.m_value->get_ref<Json::array_t&>().push_back(std::move(a_value));
            return &parent.m_value->get_ref<Json::array_t&>().back();
        }
        auto& members = static_cast<Members&>(parent.m_value->get_ref<Json::object_t&>());
        if (const std::optional<std::size_t> repeated = parent.Find(members, m_key)) {
            members[*repeated].second = std::move(a_value);
            return &members[*repeated].second;
        }
        // Appending to the ordered map's vector skips its linear search for the name.
        members.emplace_back(std::move(m_key), std::move(a_value));
        parent.Indexed(members);
        return &members.back().second;
    }

    bool Add(Json a_value) { return Place(std::move(a_value)) != nullptr; }

    bool Open(Json a_container) {
        if (m_open.size() >= MaxDepth)
            return Refuse("arrays and objects nested deeper than " + std::to_string(MaxDepth) + " levels");
        Json* const placed = Place(std::move(a_container));
        if (placed == nullptr) return false;
        m_open.push_back({placed, {}});
        return true;
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    Json& m_root;
    std::vector<OpenValue> m_open{};
    std::string m_key{};
    std::size_t m_values{};
    std::string m_refusal{};
};

} // namespace

Json Parse(std::string_view a_text) {
    if (a_text.size() > MaxTextBytes)
        throw JsonError("invalid JSON: longer than " + std::to_string(MaxTextBytes) + " bytes");
    Json root;
    BoundedBuilder builder(root);
    try {
        Json::sax_parse(a_text.begin(), a_text.end(), &builder);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError("invalid JSON: " + Reason(error));
    }
    if (!builder.Refusal().empty()) throw JsonError("invalid JSON: " + builder.Refusal());
    return root;
}

std::string Dump(const Json& a_json) {
    try {
        return a_json.dump();
    } catch (const nlohmann::json::exception& error) {
        throw JsonError("cannot write JSON: " + Reason(error));
    }
}

} // namespace engine::json

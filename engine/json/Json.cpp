#include "engine/json/Json.h"

#include <string>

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

// Builds the value as the library's own parser does, but stops at the depth limit: the parser itself
// keeps no stack of its own, while code that later walks the value recursively would.
class DepthLimitedBuilder {
public:
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

    explicit DepthLimitedBuilder(Json& a_root) : m_builder(a_root) {}

    [[nodiscard]] bool TooDeep() const { return m_tooDeep; }

    bool null() { return m_builder.null(); }
    bool boolean(bool a_value) { return m_builder.boolean(a_value); }
    bool number_integer(Json::number_integer_t a_value) { return m_builder.number_integer(a_value); }
    bool number_unsigned(Json::number_unsigned_t a_value) { return m_builder.number_unsigned(a_value); }
    bool number_float(Json::number_float_t a_value, const Json::string_t& a_text) {
        return m_builder.number_float(a_value, a_text);
    }
    bool string(Json::string_t& a_value) { return m_builder.string(a_value); }
    bool binary(Json::binary_t& a_value) { return m_builder.binary(a_value); }
    bool key(Json::string_t& a_value) { return m_builder.key(a_value); }
    bool start_object(std::size_t a_size) { return Enter() && m_builder.start_object(a_size); }
    bool end_object() { return Leave() && m_builder.end_object(); }
    bool start_array(std::size_t a_size) { return Enter() && m_builder.start_array(a_size); }
    bool end_array() { return Leave() && m_builder.end_array(); }
    template <typename Exception>
    bool parse_error(std::size_t a_position, const std::string& a_token, const Exception& a_error) {
        return m_builder.parse_error(a_position, a_token, a_error);
    }

private:
    bool Enter() {
        m_tooDeep = ++m_depth > MaxDepth;
        return !m_tooDeep;
    }
    bool Leave() {
        --m_depth;
        return true;
    }

    Builder m_builder;
    std::size_t m_depth{};
    bool m_tooDeep{};
};

} // namespace

Json Parse(std::string_view a_text) {
    Json root;
    DepthLimitedBuilder builder(root);
    try {
        Json::sax_parse(a_text.begin(), a_text.end(), &builder);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError("invalid JSON: " + Reason(error));
    }
    if (builder.TooDeep())
        throw JsonError("invalid JSON: arrays and objects nested deeper than " + std::to_string(MaxDepth) + " levels");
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

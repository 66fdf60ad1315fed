/*
 * Escapes names and values byte by byte and joins them into a query, which is put after a URL.
 */
#include "services/utils/UrlEncoding.h"

#include "platform/value/Strings.h"

#include <fmt/core.h>

namespace tavrenn {
namespace {

std::string escape(std::string_view text) {
    constexpr std::string_view PLAIN =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (PLAIN.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from turning negative where char is signed: "é" in
            // UTF-8 becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

} // namespace

std::string encodeVariables(const RequestVariables& variables) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : variables) {
        pairs.push_back(escape(name) + "=" + escape(value));
    }
    return join(pairs, "&");
}

std::string withQuery(const std::string& url, const RequestVariables& variables) {
    // Without variables the URL stays as it is; one that already has a "?" gets "&" instead.
    return variables.empty() ? url
                             : url + (contains(url, "?") ? "&" : "?") + encodeVariables(variables);
}

} // namespace tavrenn

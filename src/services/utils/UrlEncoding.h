#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tavrenn {

/// Names and values that travel as a query or as a form.
using RequestVariables = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=x%20y": everything but letters, digits and "-._~" is escaped.
std::string encodeVariables(const RequestVariables& variables);

/// The URL with the variables added to its query.
std::string withQuery(const std::string& url, const RequestVariables& variables);

} // namespace tavrenn

// Percent-escaping of URL text, as form fields and query strings need it.
#pragma once

#include <string>
#include <string_view>

namespace QZSupports {

class QZUrlEncoding {
public:
    /// Every byte but letters, digits and "-._~" becomes %XX.
    [[nodiscard]] static std::string encoding(std::string_view text);
    /// %XX becomes its byte again; the result ends at the first zero byte it decodes to.
    [[nodiscard]] static std::string decoding(std::string_view text);
};

}  // namespace QZSupports

#include "support/UrlEncoding.h"

#include <curl/curl.h>

#include <climits>
#include <memory>

#include "support/Curl.h"

namespace QZSupports {

namespace {

struct CurlFree {
    void operator()(char* text) const { curl_free(text); }
};

/// libcurl's answer up to its first zero byte; libcurl's buffer is freed.
std::string taken(char* answer) {
    const std::unique_ptr<char, CurlFree> owned(answer);
    return owned ? std::string(owned.get()) : std::string();
}

int lengthOf(std::string_view text) {
    return text.size() > INT_MAX ? INT_MAX : static_cast<int>(text.size());
}

}  // namespace

// libcurl measures a length of 0 with strlen, which a view need not allow.
std::string QZUrlEncoding::encoding(std::string_view text) {
    if (text.empty()) return {};
    curl::initialiseOnce();
    return taken(curl_easy_escape(nullptr, text.data(), lengthOf(text)));
}

std::string QZUrlEncoding::decoding(std::string_view text) {
    if (text.empty()) return {};
    curl::initialiseOnce();
    return taken(curl_easy_unescape(nullptr, text.data(), lengthOf(text), nullptr));
}

}  // namespace QZSupports

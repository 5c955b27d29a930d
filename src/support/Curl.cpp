#include "support/Curl.h"

#include <curl/curl.h>

#include <mutex>

namespace QZSupports::curl {

void initialiseOnce() {
    // libcurl's global set-up is not safe against itself on two threads; it stays until the process ends.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

}  // namespace QZSupports::curl

#include "app/services/Host.h"

namespace brelo {

namespace {

/// Until the Java bridge is joined up, calls go nowhere.
class NoHost : public Host {
public:
    void call(std::string_view) override {}
    void call(std::string_view, const std::string&) override {}
    void call(std::string_view, bool) override {}
    bool ask(std::string_view) override { return false; }
};

Host* standIn = nullptr;

}  // namespace

Host& host() {
    static NoHost none;
    return standIn ? *standIn : none;
}

void setHost(Host* host) {
    standIn = host;
}

}  // namespace brelo

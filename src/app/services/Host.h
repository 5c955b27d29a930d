// Everything the game asks of the host application passes through here. On a phone the host is the Java bridge
// class; the scene driver and the tests put a stand-in in its place that records each call.
#pragma once

#include <string>
#include <string_view>

namespace brelo {

class Host {
public:
    virtual ~Host() = default;
    /// A static method of the bridge class without arguments, "()V".
    virtual void call(std::string_view method) = 0;
    /// A static method taking one string, "(Ljava/lang/String;)V".
    virtual void call(std::string_view method, const std::string& argument) = 0;
    /// A static method taking one boolean, "(Z)V".
    virtual void call(std::string_view method, bool argument) = 0;
    /// A static method answering a boolean, "()Z"; false when it cannot be asked.
    virtual bool ask(std::string_view method) = 0;
};

/// The host in use: the Java bridge unless another was installed.
Host& host();
/// Installs `stand_in` (not owned) in place of the Java bridge, or restores the bridge with null.
void setHost(Host* standIn);

}  // namespace brelo

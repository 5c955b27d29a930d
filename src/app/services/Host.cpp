/*
 * Turns a method name and at most one argument into a static JNI call on the bridge class, and
 * decides which Host callers get. Each JavaHost method copies the name, since a string_view need
 * not end in a zero, then looks the method up, calls it and clears an exception it threw. If the
 * lookup fails, a call does nothing and a question answers false. host() prefers the pointer kept
 * by setHost over its one static JavaHost.
 */
#include "app/services/Host.h"

#include <string>

#include "app/services/JavaBridge.h"

namespace brelo {

namespace {

/// Java's own strings from UTF-8. JNI's UTF-8 calls take a variant of it that differs beyond the basic plane and
/// rejects some bytes, so the text is widened here; a byte that starts no valid character becomes U+FFFD.
std::u16string utf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 upward would pass U+10FFFF.
        // These and stray continuation bytes get length 0, which is never valid.
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF5 ? 4
                                                         : 0;
        // The shift leaves the lead byte's payload bits: for E2 82 AC the length is 3, the mask
        // 0x0F, and the code grows 0x2, 0x82, 0x20AC.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, such as E0 80 80, whose value 0 is below 0x800, and the
        // surrogate range.
        valid = valid && code >= kLeast[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            units.push_back(u'\uFFFD');
            // Only one byte is skipped, so the next may start a character of its own; a text cut
            // off after E2 82 ends in two U+FFFD.
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
            units.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += static_cast<std::size_t>(length);
    }
    return units;
}

/// The host application's bridge class, reached through JNI on the calling thread.
class JavaHost : public Host {
public:
    void call(std::string_view method) override {
        const std::string name(method);
        if (auto info = findStaticMethodJNI(name.c_str(), "()V")) {
            info.env->CallStaticVoidMethod(info.classID, info.methodID);
            clearJavaException(info.env, name.c_str());
        }
    }

    void call(std::string_view method, const std::string& argument) override {
        const std::string name(method);
        auto info = findStaticMethodJNI(name.c_str(), "(Ljava/lang/String;)V");
        if (!info) return;
        const std::u16string units = utf16(argument);
        jstring text =
            info.env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
        // A null string comes with a pending exception, which must be cleared before the thread's
        // next JNI call.
        if (!text) {
            clearJavaException(info.env, name.c_str());
            return;
        }
        info.env->CallStaticVoidMethod(info.classID, info.methodID, text);
        clearJavaException(info.env, name.c_str());
        info.env->DeleteLocalRef(text);
    }

    void call(std::string_view method, bool argument) override {
        const std::string name(method);
        if (auto info = findStaticMethodJNI(name.c_str(), "(Z)V")) {
            info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jboolean>(argument));
            clearJavaException(info.env, name.c_str());
        }
    }

    bool ask(std::string_view method) override {
        const std::string name(method);
        auto info = findStaticMethodJNI(name.c_str(), "()Z");
        if (!info) return false;
        const bool answer = info.env->CallStaticBooleanMethod(info.classID, info.methodID) != JNI_FALSE;
        // The exception check stands first so that it runs even when the answer is false; an
        // answer from a call that threw is discarded.
        return !clearJavaException(info.env, name.c_str()) && answer;
    }
};

Host* standIn = nullptr;

}  // namespace

Host& host() {
    static JavaHost java;
    return standIn ? *standIn : java;
}

void setHost(Host* host) {
    standIn = host;
}

}  // namespace brelo

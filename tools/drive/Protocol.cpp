/*
 * Turns lines of text into calls on the harness and its condition into JSON. Each line read is
 * split into words, matched to a command, checked, and only then run. A parsing helper or a
 * command that fails throws, and the one catch around the dispatch turns that into an error
 * answer, so the reading loop never sees it. Asking for the state also clears what the harness has
 * recorded, so two such requests in a row need not give the same answer.
 */
#include "Protocol.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "Harness.h"

namespace drive {

namespace {

using Json = nlohmann::ordered_json;

/// Thrown for a command that cannot run; its text is the answer's error.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The words are views into the caller's text, so they last only as long as it does. Runs of blanks
// count as one separator, and the carriage return of a Windows line ending is a blank too.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> found;
    size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return found;
        size_t end = line.find_first_of(" \t\r", at);
        found.push_back(line.substr(at, end - at));
        if (end == std::string_view::npos) return found;
        at = end;
    }
}

// The count leaves out the command itself, which is always the first word.
void expectArguments(const std::vector<std::string_view>& args, size_t count, std::string_view usage) {
    if (args.size() != count + 1) throw BadCommand("usage: " + std::string(usage));
}

// The whole word must be used up: "12x" parses as 12 but stops short of the end and is refused. A
// number too large for an int fails in the parser, and a negative one is caught by the last test.
int integer(std::string_view text, std::string_view what) {
    int value = 0;
    auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size() || value < 0) {
        throw BadCommand(std::string(what) + " must be a whole number of 0 or more, not " + std::string(text));
    }
    return value;
}

// The parser also accepts "inf" and "nan", so the finite test is what keeps them from the harness.
float real(std::string_view text, std::string_view what) {
    float value = 0;
    auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw BadCommand(std::string(what) + " must be a number, not " + std::string(text));
    }
    return value;
}

/// Window points to a hundredth; whole ones print as integers.
Json number(float value) {
    // For example 12.346 becomes 12.35, and 160.001 becomes 160 and is written without a fraction.
    // The limit of 1e9 keeps the cast within range; anything larger stays a real number.
    double rounded = std::round(static_cast<double>(value) * 100) / 100;
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 1e9) return static_cast<long long>(rounded);
    return rounded;
}

std::string base64(const engine::PlistValue::Data& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Three bytes make 24 bits, read out as four digits of six bits. The bytes missing from a
        // last short group count as zero bits and their digits become '=': the single byte 77
        // gives "TQ==".
        unsigned chunk = bytes[i] << 16;
        if (i + 1 < bytes.size()) chunk |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        text += kDigits[(chunk >> 18) & 63];
        text += kDigits[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? kDigits[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[chunk & 63] : '=';
    }
    return text;
}

Json hostCall(const HostCall& call) {
    Json entry = Json::array({call.method});
    for (const auto& argument : call.arguments) {
        // Each argument keeps its own type, so a method "m" called with true is written as ["m",
        // true], not with the text "true".
        std::visit([&entry](const auto& value) { entry.push_back(value); }, argument);
    }
    return entry;
}

}  // namespace

Json toJson(const engine::PlistValue& value) {
    using Type = engine::PlistValue::Type;
    switch (value.type()) {
        case Type::Null:
            return nullptr;
        case Type::Bool:
            return value.asBool();
        case Type::Integer:
            return value.asInt();
        case Type::Real: {
            double real = value.asReal();
            // JSON has no way to write infinity or NaN, so both become null.
            return std::isfinite(real) ? Json(real) : Json(nullptr);
        }
        case Type::String:
            return value.asString();
        case Type::Data:
            return base64(value.data());
        case Type::Array: {
            Json array = Json::array();
            for (const auto& element : value.array()) array.push_back(toJson(element));
            return array;
        }
        case Type::Dict: {
            Json object = Json::object();
            for (const auto& [key, element] : value.items()) object[key] = toJson(element);
            return object;
        }
    }
    return nullptr;
}

Json Protocol::state() {
    Json sprites = Json::array();
    for (const SpriteInfo& sprite : harness_.sprites()) {
        const engine::Rect& box = sprite.box;
        sprites.push_back(
            {{"picture", sprite.picture},
             {"box", {number(box.origin.x), number(box.origin.y), number(box.size.width), number(box.size.height)}},
             {"opacity", sprite.opacity}});
    }
    Json host = Json::array();
    for (const HostCall& call : harness_.hostCalls()) host.push_back(hostCall(call));
    Json store = Json::object();
    for (const auto& [key, value] : harness_.store()) store[key] = toJson(value);
    Json answer = {{"ok", true},
                   {"scene", harness_.sceneName()},
                   {"draw_calls", harness_.drawCalls()},
                   {"sprites", std::move(sprites)},
                   {"sounds", harness_.sounds()},
                   {"host", std::move(host)},
                   {"errors", harness_.errors()},
                   {"store", std::move(store)}};
    // Must stay last: the answer holds its own copies by now, and if building it throws, the
    // record is still there for the next request.
    harness_.forget();
    return answer;
}

// Needs at least one word in the line, which the caller checks first. Commands that fall out of
// the chain give the plain ok answer at the end; only "state" returns its own.
Json Protocol::run(std::string_view line) {
    std::vector<std::string_view> args = words(line);
    std::string_view command = args[0];
    if (command == "step") {
        expectArguments(args, 1, "step N");
        harness_.step(integer(args[1], "N"));
    } else if (command == "down" || command == "move" || command == "up" || command == "cancel") {
        expectArguments(args, 3, std::string(command) + " ID X Y");
        int id = integer(args[1], "ID");
        // Both coordinates are parsed before the harness is touched, so a bad Y does not leave a
        // finger half handled.
        engine::Vec2 at(real(args[2], "X"), real(args[3], "Y"));
        if (command == "down") harness_.down(id, at);
        if (command == "move") harness_.move(id, at);
        if (command == "up") harness_.up(id, at);
        if (command == "cancel") harness_.cancel(id, at);
    } else if (command == "back") {
        expectArguments(args, 0, "back");
        harness_.back();
    } else if (command == "tilt") {
        expectArguments(args, 3, "tilt X Y Z");
        harness_.tilt(real(args[1], "X"), real(args[2], "Y"), real(args[3], "Z"));
    } else if (command == "background") {
        expectArguments(args, 0, "background");
        harness_.background();
    } else if (command == "foreground") {
        expectArguments(args, 0, "foreground");
        harness_.foreground();
    } else if (command == "lose-context") {
        expectArguments(args, 0, "lose-context");
        std::string error;
        if (!harness_.loseContext(error)) throw BadCommand(error);
    } else if (command == "shot") {
        // The file is the rest of the line, spaces and all.
        if (args.size() < 2) throw BadCommand("usage: shot FILE");
        // The second word points into the line itself, so the difference of the two pointers is
        // its offset: in "shot my file.png" it is 5, and the name is "my file.png". That word is
        // never blank, so trimming the end always finds a character to stop at.
        std::string_view file = line.substr(static_cast<size_t>(args[1].data() - line.data()));
        file = file.substr(0, file.find_last_not_of(" \t\r") + 1);
        std::string error;
        if (!harness_.shot(std::string(file), error)) throw BadCommand(error);
    } else if (command == "state") {
        expectArguments(args, 0, "state");
        return state();
    } else {
        throw BadCommand("unknown command: " + std::string(command));
    }
    return {{"ok", true}};
}

std::string Protocol::answer(std::string_view line) {
    if (words(line).empty()) return {};
    Json answer;
    try {
        answer = run(line);
    } catch (const std::exception& failure) {
        // Catches every standard exception, not just a bad command, so one thrown inside the
        // harness is also answered rather than ending the session.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Text the game logged need not be UTF-8: replace what is not, rather than fail the answer.
    return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void serve(Harness& harness, std::istream& in, std::ostream& out) {
    Protocol protocol(harness);
    std::string line;
    while (std::getline(in, line)) {
        std::string answer = protocol.answer(line);
        // Only a blank line gives empty text, since even the shortest JSON answer has characters.
        if (answer.empty()) continue;
        out << answer << '\n';
        out.flush();
    }
}

}  // namespace drive

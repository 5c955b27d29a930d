// The driver's commands, one a line, each answered by one line of JSON. A bad command answers "ok": false with an
// "error" and changes nothing; the session carries on.
#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Plist.h"

namespace drive {

class Harness;

class Protocol {
public:
    explicit Protocol(Harness& harness) : harness_(harness) {}

    /// The answer to one line, without its newline; empty for a blank line, which is no command.
    [[nodiscard]] std::string answer(std::string_view line);
    /// The scene, its sprites and draw calls, what was played, asked and logged since the last state, the store.
    [[nodiscard]] nlohmann::ordered_json state();

private:
    [[nodiscard]] nlohmann::ordered_json run(std::string_view line);

    Harness& harness_;
};

/// Answers every line of `in` on `out`, each answer flushed at once, until the input ends.
void serve(Harness& harness, std::istream& in, std::ostream& out);

/// A stored value as JSON; data becomes base64 text.
[[nodiscard]] nlohmann::ordered_json toJson(const engine::PlistValue& value);

}  // namespace drive

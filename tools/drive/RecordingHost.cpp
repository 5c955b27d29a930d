/*
 * Keeps calls and questions in one list, in the order they were made, and shows each to the
 * observer.
 */
#include "RecordingHost.h"

namespace drive {

void RecordingHost::note(HostCall call) {
    calls_.push_back(std::move(call));
    if (observer_) observer_(calls_.back());
}

void RecordingHost::call(std::string_view method) {
    note({std::string(method), {}});
}

void RecordingHost::call(std::string_view method, const std::string& argument) {
    note({std::string(method), {argument}});
}

void RecordingHost::call(std::string_view method, bool argument) {
    note({std::string(method), {argument}});
}

bool RecordingHost::ask(std::string_view method) {
    // Noted before the lookup, so an observer that sets an answer now still decides this question.
    note({std::string(method), {}});
    auto found = answers_.find(method);
    return found != answers_.end() && found->second;
}

}  // namespace drive

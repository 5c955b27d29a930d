// A host that writes down every call the game makes of it, in place of the Java bridge.
#pragma once

#include <string>
#include <vector>

#include "app/services/Host.h"

class RecordingHost : public brelo::Host {
public:
    RecordingHost() { brelo::setHost(this); }
    ~RecordingHost() override { brelo::setHost(nullptr); }
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    void call(std::string_view method) override { calls.emplace_back(method); }
    void call(std::string_view method, const std::string& argument) override {
        calls.push_back(std::string(method) + " " + argument);
    }
    void call(std::string_view method, bool argument) override {
        calls.push_back(std::string(method) + (argument ? " true" : " false"));
    }
    bool ask(std::string_view method) override {
        calls.emplace_back(method);
        return answer;
    }

    std::vector<std::string> calls;
    bool answer = true;
};

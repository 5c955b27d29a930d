// Listeners that write down what reaches them, for the kit's tests.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

/// A layer that takes touches itself, as the level scenes do: multi-touch at priority 0, after every single-touch
/// listener. It counts the touches that reach it.
class SceneTouches : public engine::Layer {
public:
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(const engine::TouchSet& touches) override { began += static_cast<int>(touches.size()); }
    int began = 0;
};

/// The events a listener heard, in order, as short words.
struct Heard {
    std::vector<std::string> events;
    void operator()(std::string event) { events.push_back(std::move(event)); }
    [[nodiscard]] int count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
};

// A layer that writes down every touch, key and reading it hears, under its name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class Listener : public engine::Layer {
public:
    using Log = std::vector<std::string>;

    /// A single-touch listener (`OneByOne`) or a multi-touch one, on `log`, not yet on stage.
    static Listener* make(Log& log, std::string name, engine::TouchMode mode, int priority, bool swallows = false) {
        auto* listener = engine::createNode<Listener>();
        listener->log_ = &log;
        listener->name_ = std::move(name);
        listener->setTouchMode(mode);
        listener->setTouchPriority(priority);
        listener->setSwallowsTouches(swallows);
        listener->setTouchEnabled(true);
        return listener;
    }

    /// Whether a single touch is claimed; claimed by default.
    bool claims = true;
    /// Runs when a touch begins, after it is written down.
    std::function<void()> onBegan;

    bool touchBegan(engine::Touch*) override {
        hear("began");
        if (onBegan) onBegan();
        return claims;
    }
    void touchMoved(engine::Touch*) override { hear("moved"); }
    void touchEnded(engine::Touch*) override { hear("ended"); }
    void touchCancelled(engine::Touch*) override { hear("cancelled"); }
    void touchesBegan(const engine::TouchSet&) override {
        hear("began");
        if (onBegan) onBegan();
    }
    void touchesMoved(const engine::TouchSet&) override { hear("moved"); }
    void touchesEnded(const engine::TouchSet&) override { hear("ended"); }
    void touchesCancelled(const engine::TouchSet&) override { hear("cancelled"); }
    void keyBackClicked() override { hear("back"); }
    void didAccelerate(const engine::Acceleration& reading) override {
        hear("tilt " + std::to_string(static_cast<int>(reading.x * 10)));
    }

private:
    void hear(const std::string& what) { log_->push_back(name_ + " " + what); }

    Log* log_ = nullptr;
    std::string name_;
};

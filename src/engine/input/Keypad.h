// The back and menu keys, and the accelerometer.
#pragma once

#include <functional>
#include <vector>

namespace engine {

class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}
};

enum class Key { Back, Menu };

/// The back key reaches every listener, oldest first, until one of them asks for a scene change.
class KeypadDispatcher {
public:
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void queue(Key key) { keys_.push_back(key); }
    void dispatchQueued(const std::function<bool()>& open);

private:
    std::vector<KeypadDelegate*> delegates_;
    std::vector<Key> keys_;
};

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

class AccelerometerDelegate {
public:
    virtual ~AccelerometerDelegate() = default;
    virtual void didAccelerate(const Acceleration& acceleration) = 0;
};

/// One listener, the last to ask. Readings are in g.
class Accelerometer {
public:
    void setDelegate(AccelerometerDelegate* delegate) { delegate_ = delegate; }
    [[nodiscard]] AccelerometerDelegate* getDelegate() const { return delegate_; }
    void queue(const Acceleration& reading) {
        pending_ = reading;
        hasReading_ = true;
    }
    void dispatchQueued();

private:
    AccelerometerDelegate* delegate_ = nullptr;
    Acceleration pending_;
    bool hasReading_ = false;
};

}  // namespace engine

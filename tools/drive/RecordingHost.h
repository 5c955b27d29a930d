// A host that answers the game as a phone would, without one: it notes every call, answers every question from a
// table (false unless set), and tells the driver when the game saves a picture to the album.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/services/Host.h"

namespace drive {

struct HostCall {
    std::string method;
    std::vector<std::variant<std::string, bool>> arguments;

    bool operator==(const HostCall&) const = default;
};

class RecordingHost : public brelo::Host {
public:
    /// The bridge method that saves a picture to the photo album; the host confirms it later.
    static constexpr std::string_view kSaveToAlbum = "saveToAlbumWithFile";

    void call(std::string_view method) override;
    void call(std::string_view method, const std::string& argument) override;
    void call(std::string_view method, bool argument) override;
    bool ask(std::string_view method) override;

    /// What `ask(method)` answers from now on.
    void setAnswer(std::string_view method, bool answer) { answers_[std::string(method)] = answer; }
    /// Told of every call and question, after it is noted.
    void setObserver(std::function<void(const HostCall&)> observer) { observer_ = std::move(observer); }

    [[nodiscard]] const std::vector<HostCall>& calls() const { return calls_; }
    void forget() { calls_.clear(); }

private:
    void note(HostCall call);

    std::vector<HostCall> calls_;
    std::map<std::string, bool, std::less<>> answers_;
    std::function<void(const HostCall&)> observer_;
};

}  // namespace drive

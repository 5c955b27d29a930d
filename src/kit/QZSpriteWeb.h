// A picture from the web: a placeholder first, then the picture behind a URL (from the URL cache, a download, or
// the package for "bundle://" URLs), or a failure picture, and a listener told how it went.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Sprite.h"
#include "support/DownloadManager.h"

namespace QZUI {

class QZSpriteWeb;

class QZSpriteWebDelegate {
public:
    virtual ~QZSpriteWebDelegate() = default;
    virtual void spriteWebDidFail(QZSpriteWeb* sprite) = 0;
    virtual void spriteWebDidFinish(QZSpriteWeb* sprite) = 0;
};

class QZSpriteWeb : public engine::Sprite, public QZSupports::QZDownloadManagerDelegate {
public:
    /// Abandoned: the sprite left the stage while downloading; it starts again when it comes back.
    enum class State { Downloading = 0, Failed = 1, Done = 2, Abandoned = 3 };

    /// Null when the placeholder picture is missing.
    static QZSpriteWeb* create(const std::string& url, const std::string& placeholderFile,
                               const std::string& failureFile = {}, QZSpriteWebDelegate* delegate = nullptr,
                               bool autoResize = false);
    bool initWithUrl(const std::string& url, const std::string& placeholderFile, const std::string& failureFile,
                     QZSpriteWebDelegate* delegate, bool autoResize);
    ~QZSpriteWeb() override;

    // Heard on a download's worker thread: only hands the outcome to the main thread.
    void downloadDidFail(const std::string& url, int tag) override;
    void downloadDidFinish(const std::string& url, const std::string& savePath, int tag) override;

    /// Whether a loaded picture is shown whole, rather than in the placeholder's rectangle.
    [[nodiscard]] virtual bool getAutoResize() const { return autoResize_; }
    virtual void setAutoResize(bool autoResize) { autoResize_ = autoResize; }
    [[nodiscard]] virtual std::string getRequestUrl() const { return requestUrl_; }
    /// Loads the URL's picture, unless it is the one shown or on its way.
    virtual void setRequestUrl(const std::string& url);
    [[nodiscard]] virtual QZSpriteWebDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(QZSpriteWebDelegate* delegate) { delegate_ = delegate; }

    /// Shows another placeholder now, when given, and loads another URL, when given.
    void setImage(const std::string& url, const std::string& placeholderFile);
    [[nodiscard]] State getState() const { return state_; }

    void onEnter() override;
    void onExit() override;

private:
    void downloadDidFinishUI();
    void downloadDidFailUI();
    /// Runs on the main thread what a worker heard, unless the sprite has gone or moved on since.
    void answerOnMainThread(const std::string& url, bool finished);
    void leaveDownload();
    void showWhole(const std::string& file);

    std::string failureImage_;
    std::string placeholderImage_;
    State state_ = State::Done;
    bool autoResize_ = false;
    std::string requestUrl_;
    QZSpriteWebDelegate* delegate_ = nullptr;
    /// What main-thread tasks hold to learn whether the sprite still exists.
    std::shared_ptr<QZSpriteWeb*> self_ = std::make_shared<QZSpriteWeb*>(this);
};

}  // namespace QZUI

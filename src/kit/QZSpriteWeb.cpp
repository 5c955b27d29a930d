/*
 * Shows a placeholder while a picture is fetched, then the picture or a failure image.
 * setRequestUrl chooses the path: local files and cached pictures finish at once, others go to the
 * download manager. Its answers are passed to the main thread, where state_ and requestUrl_ decide
 * whether they still count. Leaving the scene abandons a running download, and entering it again
 * asks anew.
 */
#include "kit/QZSpriteWeb.h"

#include "engine/core/MainQueue.h"
#include "engine/render/TextureCache.h"
#include "support/CacheManager.h"

namespace QZUI {

using QZSupports::QZCacheManager;
using QZSupports::QZDownloadManager;
using QZSupports::QZHttpRequest;

QZSpriteWeb* QZSpriteWeb::create(const std::string& url, const std::string& placeholderFile,
                                 const std::string& failureFile, QZSpriteWebDelegate* delegate, bool autoResize) {
    return engine::createNodeWith<QZSpriteWeb>(&QZSpriteWeb::initWithUrl, url, placeholderFile, failureFile, delegate,
                                               autoResize);
}

bool QZSpriteWeb::initWithUrl(const std::string& url, const std::string& placeholderFile,
                              const std::string& failureFile, QZSpriteWebDelegate* delegate, bool autoResize) {
    if (!initWithFile(placeholderFile)) return false;
    if (!failureFile.empty()) failureImage_ = failureFile;
    if (delegate) delegate_ = delegate;
    autoResize_ = autoResize;
    placeholderImage_ = placeholderFile;
    // Comes last because a local or cached picture finishes inside this call, so the delegate may
    // hear of it before create returns.
    setRequestUrl(url);
    return true;
}

QZSpriteWeb::~QZSpriteWeb() {
    // Once this returns no worker calls the sprite; tasks already queued find it gone.
    if (state_ == State::Downloading) QZDownloadManager::shareManager()->cancelDelegate(this);
}

void QZSpriteWeb::setRequestUrl(const std::string& url) {
    // Repeating the current address does nothing unless the last try failed or was abandoned,
    // which makes the same call a retry.
    if (state_ != State::Failed && state_ != State::Abandoned && url == requestUrl_) return;
    if (QZHttpRequest::isLocalNetworkUrl(url)) {
        // A local address is not retried, even after a failure; only a change of address loads it.
        if (url == requestUrl_) return;
        leaveDownload();
        requestUrl_ = url;
        downloadDidFinishUI();
        return;
    }
    // Must run before requestUrl_ changes, because it cancels by the old address.
    leaveDownload();
    requestUrl_ = url;
    if (url.empty()) return downloadDidFailUI();
    if (QZCacheManager::shareManager()->texture2DForURL(url)) return downloadDidFinishUI();
    // Set before the request goes out, since answers are dropped in any other state.
    state_ = State::Downloading;
    QZDownloadManager::shareManager()->addDownloadURL(this, url, {}, 0);
}

void QZSpriteWeb::leaveDownload() {
    if (state_ == State::Downloading && !requestUrl_.empty()) {
        QZDownloadManager::shareManager()->cancelDelegateForURL(this, requestUrl_);
    }
}

void QZSpriteWeb::setImage(const std::string& url, const std::string& placeholderFile) {
    if (!placeholderFile.empty() && placeholderFile != placeholderImage_) {
        placeholderImage_ = placeholderFile;
        // Shown before the address is requested; the other way round, the placeholder would cover
        // a picture that loads at once.
        showWhole(placeholderFile);
    }
    if (!url.empty()) setRequestUrl(url);
}

void QZSpriteWeb::onEnter() {
    // Restarts an abandoned or failed download; one still running is left alone by the check on
    // the same address.
    if (state_ != State::Done && !requestUrl_.empty()) setRequestUrl(requestUrl_);
    Sprite::onEnter();
}

void QZSpriteWeb::onExit() {
    if (state_ == State::Downloading) {
        // An answer already queued now finds another state and is ignored, and onEnter knows to
        // ask again.
        state_ = State::Abandoned;
        QZDownloadManager::shareManager()->cancelDelegateForURL(this, requestUrl_);
    }
    Sprite::onExit();
}

void QZSpriteWeb::downloadDidFail(const std::string& url, int tag) {
    (void)tag;
    // The task carries a weak handle and a copy of the address instead of the sprite, so it does
    // nothing if the sprite is gone by the time it runs.
    engine::runOnMainThread([self = std::weak_ptr(self_), url] {
        if (auto sprite = self.lock()) (*sprite)->answerOnMainThread(url, false);
    });
}

void QZSpriteWeb::downloadDidFinish(const std::string& url, const std::string& savePath, int tag) {
    (void)savePath, (void)tag;
    engine::runOnMainThread([self = std::weak_ptr(self_), url] {
        if (auto sprite = self.lock()) (*sprite)->answerOnMainThread(url, true);
    });
}

void QZSpriteWeb::answerOnMainThread(const std::string& url, bool finished) {
    // If the address went from A to B while A's answer was queued, that answer no longer matches
    // and B's download goes on.
    if (state_ != State::Downloading || url != requestUrl_) return;
    if (finished) {
        downloadDidFinishUI();
    } else {
        downloadDidFailUI();
    }
}

void QZSpriteWeb::downloadDidFinishUI() {
    state_ = State::Done;
    engine::Texture* texture =
        QZHttpRequest::isLocalNetworkUrl(requestUrl_)
            ? engine::TextureCache::instance().addImage(QZHttpRequest::localNetworkFile(requestUrl_))
            : QZCacheManager::shareManager()->texture2DForURL(requestUrl_);
    // A finished download may still yield no texture; the failure path then replaces Done with
    // Failed, and the delegate hears only of the failure.
    if (!texture) return downloadDidFailUI();
    setTexture(texture);
    if (autoResize_) setTextureRect({0, 0, texture->contentSize().width, texture->contentSize().height});
    if (delegate_) delegate_->spriteWebDidFinish(this);
}

void QZSpriteWeb::downloadDidFailUI() {
    state_ = State::Failed;
    if (!failureImage_.empty()) showWhole(failureImage_);
    if (delegate_) delegate_->spriteWebDidFail(this);
}

void QZSpriteWeb::showWhole(const std::string& file) {
    // A file that gives no texture leaves the current picture in place. The rectangle follows the
    // new picture whatever autoResize_ says.
    if (engine::Texture* texture = engine::TextureCache::instance().addImage(file)) {
        setTexture(texture);
        setTextureRect({0, 0, texture->contentSize().width, texture->contentSize().height});
    }
}

}  // namespace QZUI

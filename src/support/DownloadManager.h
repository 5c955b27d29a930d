// Downloads into files, one transfer a URL however many listen to it.
#pragma once

#include <condition_variable>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "support/HttpRequest.h"

namespace QZSupports {

/// Hears how a download ended, on the worker's thread, with no lock held: it may call the manager.
class QZDownloadManagerDelegate {
public:
    virtual ~QZDownloadManagerDelegate() = default;
    virtual void downloadDidFail(const std::string& url, int tag) = 0;
    virtual void downloadDidFinish(const std::string& url, const std::string& savePath, int tag) = 0;
};

class QZDownloadManager : public QZHttpRequestDelegate {
public:
    /// The one manager, never destroyed.
    static QZDownloadManager* shareManager();

    QZDownloadManager(const QZDownloadManager&) = delete;
    QZDownloadManager& operator=(const QZDownloadManager&) = delete;

    /// Downloads `url` to `savePath`, by default the URL's cache file, and tells `delegate` with `tag`. A listener
    /// that joins a running download shares its path and tag.
    void addDownloadURL(QZDownloadManagerDelegate* delegate, const std::string& url, const std::string& savePath = {},
                        int tag = 0);
    /// Takes the listener off every URL; a URL left without listeners stops its download. Once this returns, the
    /// listener hears nothing more and may be destroyed (unless this is called from inside a call of the manager).
    void cancelDelegate(QZDownloadManagerDelegate* delegate);
    /// The same for one URL.
    void cancelDelegateForURL(QZDownloadManagerDelegate* delegate, const std::string& url);

    /// URLs being downloaded now.
    [[nodiscard]] std::size_t runningDownloads() const;

    void requestDidFinished(QZHttpRequest* request) override;
    void requestDidFailed(QZHttpRequest* request) override;

private:
    struct Answer;

    QZDownloadManager() = default;
    void cancel(QZDownloadManagerDelegate* delegate, const std::string* onlyURL);
    void answer(QZHttpRequest* request, bool finished);

    mutable std::mutex mutex_;
    std::condition_variable answered_;
    std::map<std::string, engine::Ref<QZHttpRequest>> requests_;
    std::map<std::string, std::set<QZDownloadManagerDelegate*>> listeners_;
    /// Answers being given now, on any thread.
    std::list<Answer*> answers_;
};

}  // namespace QZSupports

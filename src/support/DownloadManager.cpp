#include "support/DownloadManager.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "support/CacheManager.h"
#include "support/Callbacks.h"

namespace QZSupports {

/// One download's end being told to its listeners, one by one and with no lock held.
struct QZDownloadManager::Answer {
    std::string url;
    std::set<QZDownloadManagerDelegate*> waiting;
    QZDownloadManagerDelegate* calling = nullptr;
};

QZDownloadManager* QZDownloadManager::shareManager() {
    static QZDownloadManager* const instance = new QZDownloadManager();
    return instance;
}

void QZDownloadManager::addDownloadURL(QZDownloadManagerDelegate* delegate, const std::string& url,
                                       const std::string& savePath, int tag) {
    engine::Ref<QZHttpRequest> started;
    {
        std::lock_guard lock(mutex_);
        listeners_[url].insert(delegate);
        if (requests_.contains(url)) return;
        started = QZHttpRequest::make(url, this);
        started->setTag(tag);
        started->setFileSavePath(savePath.empty() ? QZCacheManager::shareManager()->fullFilePathForURL(url) : savePath);
        requests_[url] = started;
    }
    // Outside the lock: a packaged file is answered at once, and the answer takes the lock.
    started->sendRequest();
}

void QZDownloadManager::cancelDelegate(QZDownloadManagerDelegate* delegate) {
    cancel(delegate, nullptr);
}

void QZDownloadManager::cancelDelegateForURL(QZDownloadManagerDelegate* delegate, const std::string& url) {
    cancel(delegate, &url);
}

void QZDownloadManager::cancel(QZDownloadManagerDelegate* delegate, const std::string* onlyURL) {
    std::vector<engine::Ref<QZHttpRequest>> stopped;
    {
        std::unique_lock lock(mutex_);
        // A call in progress on another thread ends first: what it adds for the listener is taken away too.
        if (!callbacks::inside()) {
            answered_.wait(lock, [&] {
                return std::none_of(answers_.begin(), answers_.end(),
                                    [&](const Answer* answer) { return answer->calling == delegate; });
            });
        }
        for (auto entry = listeners_.begin(); entry != listeners_.end();) {
            if (onlyURL && entry->first != *onlyURL) {
                ++entry;
                continue;
            }
            entry->second.erase(delegate);
            if (!entry->second.empty()) {
                ++entry;
                continue;
            }
            if (auto request = requests_.find(entry->first); request != requests_.end()) {
                stopped.push_back(request->second);
                requests_.erase(request);
            }
            entry = listeners_.erase(entry);
        }
        // Answers under way skip the listener.
        for (Answer* answer : answers_) {
            if (!onlyURL || answer->url == *onlyURL) answer->waiting.erase(delegate);
        }
    }
    // A stopped request may be answering right now, and its answer takes the lock: stop it outside. Its answer is
    // dropped, since the table no longer holds it.
    for (const engine::Ref<QZHttpRequest>& request : stopped) {
        request->setDelegate(nullptr);
        request->cancelRequest();
    }
}

std::size_t QZDownloadManager::runningDownloads() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

void QZDownloadManager::requestDidFinished(QZHttpRequest* request) {
    answer(request, true);
}

void QZDownloadManager::requestDidFailed(QZHttpRequest* request) {
    answer(request, false);
}

void QZDownloadManager::answer(QZHttpRequest* request, bool finished) {
    const std::string url = request->getRequestURL();
    engine::Ref<QZHttpRequest> done;
    Answer answer{url};
    std::unique_lock lock(mutex_);
    auto found = requests_.find(url);
    if (found == requests_.end() || found->second.get() != request) return;  // stopped, or replaced since
    done = std::move(found->second);
    requests_.erase(found);
    if (auto entry = listeners_.find(url); entry != listeners_.end()) {
        answer.waiting = std::move(entry->second);
        listeners_.erase(entry);
    }
    const std::string savePath = request->getFileSavePath();
    const int tag = request->getTag();

    answers_.push_back(&answer);
    while (!answer.waiting.empty()) {
        answer.calling = answer.waiting.extract(answer.waiting.begin()).value();
        lock.unlock();
        {
            const callbacks::Scope scope;
            if (finished) {
                answer.calling->downloadDidFinish(url, savePath, tag);
            } else {
                answer.calling->downloadDidFail(url, tag);
            }
        }
        lock.lock();
        answer.calling = nullptr;
        answered_.notify_all();
    }
    answers_.remove(&answer);
}

}  // namespace QZSupports

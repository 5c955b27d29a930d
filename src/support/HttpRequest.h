// One HTTP or HTTPS transfer on a worker thread of its own, told to a delegate on that thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Ref.h"

namespace QZSupports {

class QZHttpRequest;

/// Hears a request, on its worker thread (or at once on the sending thread for a packaged file). Calls come with no
/// lock held: a delegate may use or cancel the request from inside them.
class QZHttpRequestDelegate {
public:
    virtual ~QZHttpRequestDelegate() = default;
    virtual void requestDidFailed(QZHttpRequest* request) = 0;
    virtual void requestDidFinished(QZHttpRequest* request) = 0;
    virtual void requestDidStarted(QZHttpRequest* request) { (void)request; }
    virtual void progressDidChanged(QZHttpRequest* request) { (void)request; }
};

/// An object with a worker thread. Workers are never joined: each holds its object until it ends.
class QZThread : public engine::Object {
public:
    ~QZThread() override = default;

    /// Workers running now in the whole process.
    [[nodiscard]] static int runningWorkers();
    /// Waits at most `limit` for every worker to end; true when none is left.
    static bool waitForWorkers(std::chrono::milliseconds limit);

protected:
    /// Runs `body` on a new thread, whose id becomes the handle; false when no thread can be started.
    bool startWorker(std::function<void()> body);

    /// The worker that serves the object now; none when idle.
    std::thread::id thread_;
};

class QZHttpRequest : public QZThread {
public:
    /// The prefix of URLs that name packaged files.
    static const std::string kLocalPrefix;

    /// A new request, which the frame's pool holds. Main thread only.
    static QZHttpRequest* requestWithURL(const std::string& url, QZHttpRequestDelegate* delegate);
    /// A new request held by the caller alone, for any thread.
    [[nodiscard]] static engine::Ref<QZHttpRequest> make(const std::string& url, QZHttpRequestDelegate* delegate);
    bool initWithURL(const std::string& url, QZHttpRequestDelegate* delegate);

    [[nodiscard]] virtual bool getIsPostMethod() const;
    virtual void setIsPostMethod(bool post);
    /// Of the download, or of the upload while nothing comes back yet: 0 to 1.
    [[nodiscard]] virtual double getCurrentProgress() const;
    virtual void setCurrentProgress(double progress);
    /// The whole transfer's limit in seconds; 0 is none.
    [[nodiscard]] virtual unsigned getTimeout() const;
    virtual void setTimeout(unsigned seconds);
    /// The connection's limit in seconds; 0 is libcurl's own.
    [[nodiscard]] virtual unsigned getConnectTimeout() const;
    virtual void setConnectTimeout(unsigned seconds);
    [[nodiscard]] virtual std::string getRequestURL() const;
    virtual void setRequestURL(const std::string& url);
    [[nodiscard]] virtual std::string getPostData() const;
    virtual void setPostData(const std::string& data);
    /// Where the body goes; empty keeps it in memory.
    [[nodiscard]] virtual std::string getFileSavePath() const;
    virtual void setFileSavePath(const std::string& path);
    [[nodiscard]] virtual QZHttpRequestDelegate* getDelegate() const;
    /// Once this returns, the old delegate is not called again (unless this is called from inside a call).
    virtual void setDelegate(QZHttpRequestDelegate* delegate);

    /// The body kept in memory, or the packaged file's bytes; read it once the request has finished.
    [[nodiscard]] const std::string& getResponseData() const { return responseData_; }
    /// The caller's number, which the download manager hands back.
    [[nodiscard]] int getTag() const { return tag_.load(); }
    void setTag(int tag) { tag_.store(tag); }

    /// Appends key=value to the form body, the value escaped.
    void putPostField(const std::string& key, const std::string& value);

    /// Starts the transfer on a worker, unless one runs or there is no delegate. A packaged file is answered at
    /// once on this thread instead.
    void sendRequest();
    /// Stops the transfer: it writes nothing more, and the delegate hears nothing more once this returns (unless
    /// this is called from inside a call). The request may be sent again at once.
    void cancelRequest();

    [[nodiscard]] static bool isLocalNetworkUrl(const std::string& url);
    [[nodiscard]] static std::string localNetworkFile(const std::string& url);

private:
    struct Transfer;
    enum class Event { Started, Progress, Finished, Failed };
    /// Rejected: an error page or a failed write, whose file is removed.
    enum class Outcome { Finished, Failed, Rejected };

    QZHttpRequest() = default;
    void answerFromPackage(const std::string& name);
    void threadExcute(const std::shared_ptr<Transfer>& transfer);
    /// Ends the transfer's part: unless it was cancelled, its result becomes the request's and the delegate hears.
    void finish(Transfer& transfer, Outcome outcome);
    /// Tells the delegate, unless the transfer was cancelled; false when it was.
    bool tell(const Transfer* transfer, Event event);
    /// Under the lock: the delegate, counted as being called, or null.
    QZHttpRequestDelegate* beginCall();
    void callAndEnd(QZHttpRequestDelegate* delegate, Event event);
    void waitForCalls(std::unique_lock<std::mutex>& lock);

    static std::size_t write_data_memory(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static std::size_t write_data_file(char* bytes, std::size_t size, std::size_t count, void* transfer);
    static int progress(void* transfer, double downloadTotal, double downloaded, double uploadTotal, double uploaded);

    mutable std::mutex mutex_;
    std::condition_variable callsEnded_;
    /// The transfer of the worker that serves the request now.
    std::shared_ptr<Transfer> current_;
    int calls_ = 0;
    std::string responseData_;
    std::atomic<int> tag_{0};
    std::atomic<double> currentProgress_{0};
    bool isPostMethod_ = false;
    unsigned timeout_ = 0;
    unsigned connectTimeout_ = 0;
    std::string requestURL_;
    std::string postData_;
    std::string fileSavePath_;
    QZHttpRequestDelegate* delegate_ = nullptr;
};

}  // namespace QZSupports

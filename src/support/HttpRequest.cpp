/*
 * Sends a request and reports to its delegate, answering packaged files on the calling thread and
 * web URLs on a detached worker. sendRequest copies the settings into a Transfer, threadExcute
 * runs it through libcurl, and finish publishes the body. The request's mutex guards the shared
 * state but is released around delegate calls; beginCall and callAndEnd count those calls so that
 * cancelRequest and setDelegate can wait for them. Cancelling marks the Transfer, which the worker
 * checks under the same mutex before it writes or reports anything.
 */
#include "support/HttpRequest.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Files.h"
#include "support/Callbacks.h"
#include "support/Curl.h"
#include "support/UrlEncoding.h"

namespace QZSupports {

// ---------------------------------------------------------------------------------------------------------------
// Workers

namespace {

// One count for the whole process, shared by all QZThread objects; mutex guards running.
struct Workers {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
};

/// Never destroyed: a worker may still end while the process exits.
Workers& workers() {
    static Workers* const instance = new Workers();
    return *instance;
}

}  // namespace

int QZThread::runningWorkers() {
    std::lock_guard lock(workers().mutex);
    return workers().running;
}

// Returns false if workers are still running when the limit passes; they are not stopped.
bool QZThread::waitForWorkers(std::chrono::milliseconds limit) {
    std::unique_lock lock(workers().mutex);
    return workers().ended.wait_for(lock, limit, [] { return workers().running == 0; });
}

bool QZThread::startWorker(std::function<void()> body) {
    {
        // Counted before the thread exists, so that a waitForWorkers called right after
        // startWorker cannot see zero too early.
        std::lock_guard lock(workers().mutex);
        ++workers().running;
    }
    auto run = [body = std::move(body)] {
        // The body must not throw: an exception that leaves a thread's function ends the process.
        body();
        std::lock_guard lock(workers().mutex);
        --workers().running;
        workers().ended.notify_all();
    };
    try {
        std::thread worker(std::move(run));
        // sendRequest holds the request's mutex during this call, so the worker cannot reach
        // finish and clear thread_ before it is set here.
        thread_ = worker.get_id();
        worker.detach();
        return true;
    } catch (const std::system_error&) {
        // No thread came to be, so nobody else would take this worker off the count.
        std::lock_guard lock(workers().mutex);
        --workers().running;
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// What one worker works with. Sending again after a cancel makes a new one, so the abandoned worker touches nothing
// that the new one uses.

struct QZHttpRequest::Transfer {
    // A plain pointer is enough, since the worker holds a reference to the request for as long as
    // it uses the Transfer.
    QZHttpRequest* request;
    std::string url;
    std::string postData;
    std::string savePath;
    bool isPostMethod;
    unsigned timeout;
    unsigned connectTimeout;

    // Guarded by the request's mutex, so that nothing is written once a cancel has returned.
    bool cancelled = false;
    // The open save file, or -1 while there is none; without a file the body is gathered in
    // memory.
    int file = -1;
    bool writeFailed = false;
    std::string body;
};

const std::string QZHttpRequest::kLocalPrefix = "bundle://";

QZHttpRequest* QZHttpRequest::requestWithURL(const std::string& url, QZHttpRequestDelegate* delegate) {
    auto* request = new QZHttpRequest();
    request->initWithURL(url, delegate);
    request->autorelease();
    return request;
}

engine::Ref<QZHttpRequest> QZHttpRequest::make(const std::string& url, QZHttpRequestDelegate* delegate) {
    engine::Ref<QZHttpRequest> request(new QZHttpRequest());
    request->release();  // the Ref holds the one reference
    request->initWithURL(url, delegate);
    return request;
}

bool QZHttpRequest::initWithURL(const std::string& url, QZHttpRequestDelegate* delegate) {
    std::lock_guard lock(mutex_);
    requestURL_ = url;
    delegate_ = delegate;
    return true;
}

// The settings are read and written under the mutex, as delegates may use them from a worker. A
// running transfer has its own copies, so a change counts from the next send.
bool QZHttpRequest::getIsPostMethod() const {
    std::lock_guard lock(mutex_);
    return isPostMethod_;
}

void QZHttpRequest::setIsPostMethod(bool post) {
    std::lock_guard lock(mutex_);
    isPostMethod_ = post;
}

// Progress is atomic and needs no lock, so the worker can update it while others read.
double QZHttpRequest::getCurrentProgress() const {
    return currentProgress_.load();
}

void QZHttpRequest::setCurrentProgress(double progress) {
    currentProgress_.store(progress);
}

unsigned QZHttpRequest::getTimeout() const {
    std::lock_guard lock(mutex_);
    return timeout_;
}

void QZHttpRequest::setTimeout(unsigned seconds) {
    std::lock_guard lock(mutex_);
    timeout_ = seconds;
}

unsigned QZHttpRequest::getConnectTimeout() const {
    std::lock_guard lock(mutex_);
    return connectTimeout_;
}

void QZHttpRequest::setConnectTimeout(unsigned seconds) {
    std::lock_guard lock(mutex_);
    connectTimeout_ = seconds;
}

std::string QZHttpRequest::getRequestURL() const {
    std::lock_guard lock(mutex_);
    return requestURL_;
}

void QZHttpRequest::setRequestURL(const std::string& url) {
    std::lock_guard lock(mutex_);
    requestURL_ = url;
}

std::string QZHttpRequest::getPostData() const {
    std::lock_guard lock(mutex_);
    return postData_;
}

void QZHttpRequest::setPostData(const std::string& data) {
    std::lock_guard lock(mutex_);
    postData_ = data;
}

std::string QZHttpRequest::getFileSavePath() const {
    std::lock_guard lock(mutex_);
    return fileSavePath_;
}

void QZHttpRequest::setFileSavePath(const std::string& path) {
    std::lock_guard lock(mutex_);
    fileSavePath_ = path;
}

QZHttpRequestDelegate* QZHttpRequest::getDelegate() const {
    std::lock_guard lock(mutex_);
    return delegate_;
}

// Once this returns, no call to the former delegate is in progress, so it may be destroyed. Called
// from inside a delegate's call, it does not wait and gives no such promise.
void QZHttpRequest::setDelegate(QZHttpRequestDelegate* delegate) {
    std::unique_lock lock(mutex_);
    delegate_ = delegate;
    waitForCalls(lock);
}

void QZHttpRequest::putPostField(const std::string& key, const std::string& value) {
    // Only the value is encoded; the key goes in as given. Fields "a" with "1" and then "b" with
    // "2" give "a=1&b=2".
    const std::string field = key + "=" + QZUrlEncoding::encoding(value);
    std::lock_guard lock(mutex_);
    if (!postData_.empty()) postData_ += "&";
    postData_ += field;
}

bool QZHttpRequest::isLocalNetworkUrl(const std::string& url) {
    return url.starts_with(kLocalPrefix);
}

std::string QZHttpRequest::localNetworkFile(const std::string& url) {
    return isLocalNetworkUrl(url) ? url.substr(kLocalPrefix.size()) : url;
}

// ---------------------------------------------------------------------------------------------------------------
// Sending

void QZHttpRequest::sendRequest() {
    // A delegate answered at once may drop the caller's reference.
    const engine::Ref<QZHttpRequest> keep(this);
    std::unique_lock lock(mutex_);
    if (current_) return;  // a worker serves the request already
    responseData_.clear();
    if (isLocalNetworkUrl(requestURL_)) {
        const std::string name = localNetworkFile(requestURL_);
        // answerFromPackage takes the mutex itself, and locking it twice on one thread would hang.
        lock.unlock();
        answerFromPackage(name);
        return;
    }
    // Without a delegate a web request is not sent at all, whereas a packaged file above is still
    // loaded into responseData_.
    if (!delegate_) return;

    auto transfer = std::make_shared<Transfer>(
        Transfer{this, requestURL_, postData_, fileSavePath_, isPostMethod_, timeout_, connectTimeout_});
    // The worker holds the request until it ends; it waits for this lock before doing anything.
    retain();
    // Marks the request as busy until finish or cancelRequest clears it; a second send in between
    // does nothing.
    current_ = transfer;
    currentProgress_.store(0);
    if (startWorker([this, transfer] { threadExcute(transfer); })) return;
    // The worker could not start, so the request is made free again before the delegate hears of
    // it and may send once more.
    current_.reset();
    QZHttpRequestDelegate* delegate = beginCall();
    lock.unlock();
    if (delegate) callAndEnd(delegate, Event::Failed);
    // Gives back the reference meant for the worker; keep still holds the request until this
    // method returns.
    release();
}

void QZHttpRequest::answerFromPackage(const std::string& name) {
    // The engine refuses names that would leave the package.
    std::optional<std::vector<unsigned char>> bytes = engine::FileUtils::instance().getFileData(name);
    // An empty file counts as a failure. The delegate hears only the end, with no start or
    // progress before it.
    const bool found = bytes && !bytes->empty();
    QZHttpRequestDelegate* delegate = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (found) responseData_.assign(bytes->begin(), bytes->end());
        delegate = beginCall();
    }
    if (delegate) callAndEnd(delegate, found ? Event::Finished : Event::Failed);
}

// Does not interrupt the worker, which finds the mark at its next callback or locked step and
// gives up. As current_ is cleared at once, the request can be sent again while the old worker is
// still winding down.
void QZHttpRequest::cancelRequest() {
    std::unique_lock lock(mutex_);
    if (current_) current_->cancelled = true;
    current_.reset();
    thread_ = {};
    waitForCalls(lock);
}

void QZHttpRequest::waitForCalls(std::unique_lock<std::mutex>& lock) {
    if (callbacks::inside()) return;
    // The wait releases the mutex, which callAndEnd needs to lower the count.
    callsEnded_.wait(lock, [this] { return calls_ == 0; });
}

bool QZHttpRequest::tell(const Transfer* transfer, Event event) {
    QZHttpRequestDelegate* delegate = nullptr;
    {
        std::lock_guard lock(mutex_);
        // The check and the counting in beginCall share one lock: a cancel either comes first and
        // stops the event, or finds the call counted and waits for it.
        if (transfer && transfer->cancelled) return false;
        delegate = beginCall();
    }
    if (delegate) callAndEnd(delegate, event);
    return true;
}

// The caller must hold the mutex and follow a non-null result with callAndEnd, or waitForCalls
// would never end. With no delegate nothing is counted.
QZHttpRequestDelegate* QZHttpRequest::beginCall() {
    if (delegate_) ++calls_;
    return delegate_;
}

// Must be called without the mutex, since the delegate may call back into the request. The caller
// must also hold a reference: the delegate may drop its own, and the count is still lowered
// afterwards.
void QZHttpRequest::callAndEnd(QZHttpRequestDelegate* delegate, Event event) {
    {
        const callbacks::Scope scope;
        switch (event) {
            case Event::Started:
                delegate->requestDidStarted(this);
                break;
            case Event::Progress:
                delegate->progressDidChanged(this);
                break;
            case Event::Finished:
                delegate->requestDidFinished(this);
                break;
            case Event::Failed:
                delegate->requestDidFailed(this);
                break;
        }
    }
    std::lock_guard lock(mutex_);
    --calls_;
    callsEnded_.notify_all();
}

// ---------------------------------------------------------------------------------------------------------------
// The worker

namespace {

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

/// Only the web's own protocols, also after a redirect: a URL must not reach local files or other services.
constexpr const char* kProtocols = "http,https";

}  // namespace

void QZHttpRequest::threadExcute(const std::shared_ptr<Transfer>& transfer) {
    // The reference that sendRequest took for this worker goes when it ends.
    const engine::Ref<QZHttpRequest> self(this);
    // The Ref above has already taken its own reference, so this cannot destroy the request, and
    // every return below drops just the one.
    release();
    Transfer& t = *transfer;
    if (!tell(&t, Event::Started)) return;
    {
        std::lock_guard lock(mutex_);
        if (t.cancelled) return;
        if (!t.savePath.empty()) {
            // Opened under the lock, after the check, so that a cancel that has returned can no
            // longer have the file emptied.
            t.file = ::open(t.savePath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            t.writeFailed = t.file < 0;
        }
    }
    // Failed rather than Rejected: this transfer opened nothing, so whatever lies at the path is
    // not removed.
    if (t.writeFailed) return finish(t, Outcome::Failed);

    curl::initialiseOnce();
    const std::unique_ptr<CURL, EasyCleanup> easy(curl_easy_init());
    // Stands when no handle could be made, so that the transfer ends as failed.
    CURLcode result = CURLE_FAILED_INIT;
    if (easy) {
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(t.timeout));
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, static_cast<long>(t.connectTimeout));
        // Keeps libcurl from using signals for its timeouts, which are unsafe with several
        // threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
        // With 2, the certificate must also name the host that was asked for.
        curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
        // An error page is no answer.
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_URL, t.url.c_str());
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &t);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, t.file >= 0 ? write_data_file : write_data_memory);
        // libcurl leaves progress calls off unless this is set to 0.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_PROGRESSDATA, &t);
        // The progress callback in doubles: libcurl marks it as superseded by its transfer-info twin, and still
        // calls it in every release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        curl_easy_setopt(handle, CURLOPT_PROGRESSFUNCTION, progress);
#pragma GCC diagnostic pop
        // A post without data is sent as an ordinary GET.
        if (t.isPostMethod && !t.postData.empty()) {
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.postData.size()));
            // libcurl does not copy these bytes; they stay valid because the Transfer outlives the
            // call to perform. The explicit size lets the data contain zero bytes.
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, t.postData.c_str());
        }
        // Blocks until the transfer ends; the write and progress callbacks run on this same thread
        // meanwhile.
        result = curl_easy_perform(handle);
    }
    long status = 0;
    if (easy) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    {
        std::lock_guard lock(mutex_);
        // Closing can report a write error that came late. It happens before finish, so the
        // delegate finds the file closed, and also after a cancel, so that no descriptor is left
        // open.
        if (t.file >= 0 && ::close(t.file) != 0) t.writeFailed = true;
        t.file = -1;
    }
    // What a failed write or an error page left must not pass for the body.
    if (t.writeFailed || result == CURLE_HTTP_RETURNED_ERROR || status >= 400) return finish(t, Outcome::Rejected);
    // Rejected and Failed reach the delegate as the same event, but only Rejected removes the
    // file; after a timeout, say, the part received stays.
    finish(t, result == CURLE_OK ? Outcome::Finished : Outcome::Failed);
}

void QZHttpRequest::finish(Transfer& t, Outcome outcome) {
    QZHttpRequestDelegate* delegate = nullptr;
    {
        std::lock_guard lock(mutex_);
        // A cancelled transfer leaves even its file alone, as a newer one may be writing to the
        // same path.
        if (t.cancelled) return;
        if (outcome == Outcome::Rejected && !t.savePath.empty()) ::unlink(t.savePath.c_str());
        responseData_ = std::move(t.body);
        // Cleared before the delegate is called, so that it can send the request again from inside
        // the call. The worker's own share keeps t alive.
        current_.reset();
        thread_ = {};
        delegate = beginCall();
    }
    if (delegate) callAndEnd(delegate, outcome == Outcome::Finished ? Event::Finished : Event::Failed);
}

std::size_t QZHttpRequest::write_data_memory(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& t = *static_cast<Transfer*>(transfer);
    std::lock_guard lock(t.request->mutex_);
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error, which is
    // how a cancel stops it.
    if (t.cancelled) return 0;
    t.body.append(bytes, size * count);
    return size * count;
}

std::size_t QZHttpRequest::write_data_file(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    auto& t = *static_cast<Transfer*>(transfer);
    std::lock_guard lock(t.request->mutex_);
    if (t.cancelled) return 0;
    std::size_t written = 0;
    const std::size_t total = size * count;
    // A write may take only part: if 1000 of 1460 bytes go through, the next step offers the
    // remaining 460 from offset 1000.
    while (written < total) {
        const ssize_t step = ::write(t.file, bytes + written, total - written);
        // A signal came before anything was written, so the same bytes are tried again.
        if (step < 0 && errno == EINTR) continue;
        if (step <= 0) {
            t.writeFailed = true;
            break;
        }
        written += static_cast<std::size_t>(step);
    }
    return written;
}

int QZHttpRequest::progress(void* transfer, double downloadTotal, double downloaded, double uploadTotal,
                            double uploaded) {
    auto& t = *static_cast<Transfer*>(transfer);
    QZHttpRequest& request = *t.request;
    {
        std::lock_guard lock(request.mutex_);
        // A result other than 0 makes libcurl abort, so a cancel takes effect even while no data
        // arrives.
        if (t.cancelled) return 1;
        if (!request.delegate_) return 0;
    }
    // A total of 0 means the size is not known. 50 of 200 bytes give 0.25; the upload counts only
    // while the download has no total, so a post may climb to 1 and then start over with its
    // answer.
    if (downloadTotal > 0) {
        request.setCurrentProgress(downloaded / downloadTotal);
    } else if (uploadTotal > 0) {
        request.setCurrentProgress(uploaded / uploadTotal);
    }
    // A cancel may have come since the check above; tell looks again and then returns false.
    return request.tell(&t, Event::Progress) ? 0 : 1;
}

}  // namespace QZSupports

/*
 * Runs HTTP transfers with libcurl, one after another, on a background thread that the first add()
 * starts. A response waits in the job list, is filled in by that thread and is counted in
 * m_finished; takeFinished() then hands it out from the front, in the order of adding. The mutex
 * guards changes to the list and the count, while a transfer works on its own job unlocked.
 * Destroying a Thread ends its loop and waits for it.
 */
#include "Http/HttpWorker.h"

#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {

namespace {

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

CurlHandle newHandle() {
    return {curl_easy_init(), curl_easy_cleanup};
}

// libcurl may call this many times for one body. Returning anything but the full size would make
// it abort the transfer.
std::size_t appendBytes(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

// A result other than 0 makes libcurl abort, so a long transfer ends soon after the flag is set.
int breakOffWhenSet(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<const std::atomic<bool>*>(flag);
}

// One request on one handle. After the first libcurl call that fails, the others are skipped.
class Transfer {
public:
    Transfer(CURL* handle, HttpResponse& response) : m_handle(handle), m_response(response) {}

    void perform(const HttpOptions& options, const std::atomic<bool>& quit) {
        const HttpRequest& request = *m_response.getHttpRequest();
        setConnection(options);
        if (options.acceptCompression && request.method == HttpRequest::Method::Post) {
            set(CURLOPT_ACCEPT_ENCODING, "");  // whatever this libcurl can decode
        }
        setRequest(request);
        set(CURLOPT_WRITEFUNCTION, appendBytes);
        set(CURLOPT_WRITEDATA, &m_response.body);
        set(CURLOPT_HEADERFUNCTION, appendBytes);
        set(CURLOPT_HEADERDATA, &m_response.header);
        // With finishOnShutdown no callback is installed, so the quit flag cannot interrupt this
        // transfer and ~Thread() waits until it completes or times out.
        if (!options.finishOnShutdown) {
            set(CURLOPT_NOPROGRESS, 0L);
            set(CURLOPT_XFERINFOFUNCTION, breakOffWhenSet);
            set(CURLOPT_XFERINFODATA, &quit);
        }

        long status = HttpResponse::kNoStatus;
        // The status is asked for only after a complete transfer. One that breaks off midway keeps
        // kNoStatus, even if the server had already sent a 200.
        if (m_result == CURLE_OK) m_result = curl_easy_perform(m_handle);
        if (m_result == CURLE_OK) m_result = curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        m_response.curlCode = m_result;
        m_response.errorText = m_errorText;
        if (m_handle) curl_easy_reset(m_handle);  // forgets our pointers, keeps the connection
    }

private:
    // curl_easy_setopt() is variadic and reads its argument by the option's type, so callers must
    // pass exact types: 1L or long{...}, not a plain int.
    template <class Value>
    void set(CURLoption option, Value value) {
        if (m_result == CURLE_OK) m_result = curl_easy_setopt(m_handle, option, value);
    }

    // CURLOPT_NOSIGNAL matters because transfers run beside other threads, where libcurl must not
    // use signals for its timeouts.
    void setConnection(const HttpOptions& options) {
        set(CURLOPT_ERRORBUFFER, m_errorText);
        set(CURLOPT_TIMEOUT, long{options.totalSeconds});
        set(CURLOPT_CONNECTTIMEOUT, long{options.connectSeconds});
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (options.ipv4Only) set(CURLOPT_IPRESOLVE, long{CURL_IPRESOLVE_V4});
    }

    void setRequest(const HttpRequest& request) {
        using enum HttpRequest::Method;
        for (const std::string& line : request.headers) {
            // The list is released first because append returns the same head again; otherwise
            // reset() would free the list it is about to hold.
            m_headers.reset(curl_slist_append(m_headers.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, m_headers.get());
        set(CURLOPT_URL, request.url.c_str());
        // This changes only the method's name; the body of a PUT is sent through the POST options
        // below.
        if (request.method == Put) set(CURLOPT_CUSTOMREQUEST, "PUT");
        if (request.method == Delete) set(CURLOPT_CUSTOMREQUEST, "DELETE");
        // The explicit size lets a body contain zero bytes. libcurl does not copy the body, so the
        // request must stay alive and unchanged during the transfer. Redirects are followed only
        // for Get and Delete; a Post or Put ends with the 3xx status itself.
        if (request.method == Post || request.method == Put) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_POSTFIELDS, request.body.c_str());
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
        }
    }

    CURL* m_handle;
    HttpResponse& m_response;
    // Reads m_handle, so it must be declared after it. A null handle makes set() and perform()
    // skip their libcurl calls and is reported as CURLE_FAILED_INIT.
    CURLcode m_result = m_handle ? CURLE_OK : CURLE_FAILED_INIT;
    // A member because libcurl uses the list without copying it until the transfer ends.
    HeaderList m_headers{nullptr, curl_slist_free_all};
    char m_errorText[CURL_ERROR_SIZE] = {};
};

}  // namespace

struct HttpWorker::Handle {
    CurlHandle curl = newHandle();
};

class HttpWorker::Thread {
public:
    // keepConnection is held by reference, so its owner must outlive this thread.
    Thread(const std::atomic<bool>& keepConnection, std::shared_ptr<Handle> shared)
        : m_keepConnection(keepConnection), m_shared(std::move(shared)) {}

    ~Thread() {
        // Jobs that have not begun are dropped without an answer, since awaitJob() looks at m_quit
        // first.
        change([this] { m_quit = true; });
        m_thread.join();
    }

    void add(HttpResponse* response, const HttpOptions& options) {
        change([&] { m_jobs.push_back({response, options}); });
    }

    RefPtr<HttpResponse> takeFinished() {
        const std::lock_guard lock(m_mutex);
        if (m_finished == 0) return nullptr;
        RefPtr<HttpResponse> response = std::move(m_jobs.front().response);
        m_jobs.pop_front();
        --m_finished;
        return response;
    }

    // Only the main thread changes the length of the list.
    int outstanding() const { return static_cast<int>(m_jobs.size()); }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_finished == m_jobs.size(); });
    }

private:
    struct Job {
        RefPtr<HttpResponse> response;
        HttpOptions options;
    };

    // Changing under the lock keeps a waiter from missing the wake-up between its test and its
    // sleep. Both run() and waitUntilIdle() wait on the one condition, hence notify_all().
    template <class Change>
    void change(Change change) {
        const std::lock_guard lock(m_mutex);
        change();
        m_changed.notify_all();
    }

    // None when it is time to quit. The job stays in place until it is counted as finished.
    const Job* awaitJob() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_quit || m_finished < m_jobs.size(); });
        // The pointer is used after the lock is gone. That works because a deque's push_back() and
        // pop_front() leave its other elements in place, and takeFinished() removes only finished
        // jobs. With three jobs and one finished, this is m_jobs[1]; once the first is taken, the
        // same job is m_jobs[0].
        return m_quit ? nullptr : &m_jobs[m_finished];
    }

    void run() {
        while (const Job* job = awaitJob()) {
            // Read anew for each job, so a change of the flag takes effect with the next one.
            // Otherwise the job gets a handle of its own, whose connection closes with it.
            const bool keeps = m_shared && m_keepConnection;
            const CurlHandle own = keeps ? CurlHandle{nullptr, curl_easy_cleanup} : newHandle();
            Transfer(keeps ? m_shared->curl.get() : own.get(), *job->response).perform(job->options, m_quit);
            // Counting under the lock hands the response over: the main thread can take it only
            // now, with all its fields written.
            change([this] { ++m_finished; });
        }
    }

    std::mutex m_mutex;  // never held during a transfer
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;  // the finished ones come first
    std::size_t m_finished = 0;
    std::atomic<bool> m_quit = false;
    const std::atomic<bool>& m_keepConnection;
    const std::shared_ptr<Handle> m_shared;
    // Must stay the last member: the thread starts right here and run() uses all the others at
    // once.
    std::thread m_thread{&Thread::run, this};
};

HttpWorker::HttpWorker(bool keepConnection) : m_keepConnection(keepConnection) {
    // A static, so libcurl is set up once per process, before the first handle is made.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (keepConnection) m_shared = std::make_shared<Handle>();
}

HttpWorker::~HttpWorker() = default;

void HttpWorker::add(HttpResponse* response, const HttpOptions& options) {
    // A worker that is never given a job starts no thread.
    if (!m_thread) m_thread = std::make_unique<Thread>(m_keepConnection, m_shared);
    m_thread->add(response, options);
}

RefPtr<HttpResponse> HttpWorker::takeFinished() {
    return m_thread ? m_thread->takeFinished() : nullptr;
}

int HttpWorker::outstanding() const {
    return m_thread ? m_thread->outstanding() : 0;
}

void HttpWorker::waitUntilIdle() const {
    if (m_thread) m_thread->waitUntilIdle();
}

}  // namespace engine

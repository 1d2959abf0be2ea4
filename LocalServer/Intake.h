#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

// Reads requests off their connections, all on one thread, so that a slow client holds up none of the threads that
// carry requests out. A connection that has not sent its whole request in time is closed, and so is the oldest one
// waiting when too many wait.
class Intake {
public:
    struct Arrival {
        int socket = -1;
        std::string bytes;  // one whole request, or its start when that is already too long
    };
    using Taker = std::function<void(Arrival)>;

    static constexpr std::chrono::seconds kWholeRequest{5};  // loopback carries a megabyte in milliseconds
    static constexpr std::size_t kMostWaiting = 256;

    // `take` is called on the intake's thread; it owns the socket from then on.
    Intake(std::size_t largestBody, Taker take);
    ~Intake();  // closes the connections that are still waiting
    Intake(const Intake&) = delete;
    Intake& operator=(const Intake&) = delete;

    // From any thread; the intake owns the socket from then on.
    void add(int socket);

private:
    using Clock = std::chrono::steady_clock;
    struct Waiting {
        int socket = -1;
        std::string bytes;
        Clock::time_point deadline;
        bool isContinued = false;  // told to go on with its body
    };
    enum class Progress { Waiting, Whole, Gone };

    void run();
    void admit();
    Progress readFrom(Waiting& connection);
    Progress check(Waiting& connection);

    const std::size_t m_largestBody;
    const Taker m_take;
    const int m_wake;  // an event that breaks the wait when a connection arrives, or at the end
    std::mutex m_mutex;
    std::vector<int> m_arrivals;  // guarded by the mutex
    bool m_isEnding = false;      // guarded by the mutex
    std::vector<Waiting> m_waiting;
    std::thread m_thread;
};

}  // namespace server

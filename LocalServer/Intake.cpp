#include "Intake.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string_view>

namespace server {
namespace {

constexpr std::size_t kLongestHead = 64 << 10;
constexpr std::size_t kReadSize = 64 << 10;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::string_view kTooSlow = "HTTP/1.1 408 Request Timeout\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";
constexpr std::string_view kMalformed = "HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n";

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Without the spaces and tabs that may stand on either side of it.
std::string_view valueOf(std::string_view line) {
    return trimmed(line.substr(line.find(':') + 1));
}

bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    return std::ranges::equal(text, lowerCase,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

bool startsWithName(std::string_view line, std::string_view name) {
    return line.size() > name.size() && line[name.size()] == ':' &&
           equalsIgnoringCase(line.substr(0, name.size()), name);
}

// A field of the head, with its line, by its lower-case name.
struct Field {
    std::size_t at = std::string_view::npos;  // where its line starts
    std::size_t length = 0;                   // of the line, with its end
    std::string_view value;
};

// The first field of that name at `from` or after it.
Field findField(std::string_view head, std::string_view name, std::size_t from = 0) {
    for (std::size_t at = std::max(from, head.find(kLineEnd) + kLineEnd.size()); at < head.size();) {
        const std::size_t end = head.find(kLineEnd, at);
        if (end == std::string_view::npos || end == at) break;
        const std::string_view line = head.substr(at, end - at);
        if (startsWithName(line, name)) return {at, end + kLineEnd.size() - at, valueOf(line)};
        at = end + kLineEnd.size();
    }
    return {};
}

// Whether a field's name ends in a space or a tab before its colon, which a server must refuse: one reader would take
// "Content-Length : 5" for the length and another would not.
bool hasSpaceBeforeColon(std::string_view head) {
    for (std::size_t at = head.find(kLineEnd) + kLineEnd.size(); at < head.size();) {
        const std::size_t end = head.find(kLineEnd, at);
        if (end == std::string_view::npos || end == at) break;
        const std::string_view line = head.substr(at, end - at);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && colon > 0 && (line[colon - 1] == ' ' || line[colon - 1] == '\t'))
            return true;
        at = end + kLineEnd.size();
    }
    return false;
}

std::optional<std::size_t> number(std::string_view digits, int base) {
    std::size_t value = 0;
    if (digits.empty()) return {};
    for (const char digit : digits) {
        const int figure = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                           : base == 16 && std::isxdigit(static_cast<unsigned char>(digit))
                               ? std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10
                               : -1;
        if (figure < 0 || value > (SIZE_MAX >> 4)) return {};
        value = value * base + figure;
    }
    return value;
}

// How the head says where its body ends. The library reads the head again after the intake, so a head that two
// readers could take two ways is malformed: two lengths, in two fields or as a list in one; a length that is not
// digits alone, such as "+5" or "0x5", which a reader of numbers may take or not; a coding of the body other than
// "chunked" alone, or codings in two fields. Names and codings are read in any case, as the library reads them.
struct Framing {
    enum class Kind { Malformed, Length, Chunked };
    Kind kind = Kind::Length;
    std::optional<std::size_t> length = 0;  // empty when it is beyond any size
};

Framing framingOf(std::string_view head) {
    const Field coding = findField(head, "transfer-encoding");
    if (coding.at != std::string_view::npos) {
        const bool isChunked =
            equalsIgnoringCase(coding.value, "chunked") &&
            findField(head, "transfer-encoding", coding.at + coding.length).at == std::string_view::npos;
        return {isChunked ? Framing::Kind::Chunked : Framing::Kind::Malformed};
    }
    std::optional<std::string_view> first;
    for (Field field = findField(head, "content-length"); field.at != std::string_view::npos;
         field = findField(head, "content-length", field.at + field.length)) {
        for (std::string_view rest = field.value;;) {
            const std::size_t comma = rest.find(',');
            const std::string_view length = trimmed(rest.substr(0, comma));
            const bool isDigits =
                !length.empty() && std::ranges::all_of(length, [](char digit) { return digit >= '0' && digit <= '9'; });
            if (!isDigits || (first && length != *first)) return {Framing::Kind::Malformed};
            first = length;
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return {Framing::Kind::Length, first ? number(*first, 10) : 0};
}

constexpr std::size_t kMalformedChunks = std::string_view::npos - 1;

// Where a chunked body that starts at `at` ends, npos while it is incomplete, or kMalformedChunks for a size that is
// not hex digits alone ("+5", " 5", "zz"), which the library's reader of numbers may take otherwise. `limit` on its
// length hands it over early, for the server to refuse.
std::size_t endOfChunks(std::string_view bytes, std::size_t at, std::size_t limit) {
    const std::size_t start = at;
    for (;;) {
        const std::size_t lineEnd = bytes.find(kLineEnd, at);
        if (lineEnd == std::string_view::npos) return bytes.size() - start > limit ? bytes.size() : lineEnd;
        const std::string_view sizeText = bytes.substr(at, lineEnd - at);
        const std::string_view digits = sizeText.substr(0, sizeText.find(';'));
        const bool isHex = !digits.empty() && std::ranges::all_of(digits, [](char digit) {
            return std::isxdigit(static_cast<unsigned char>(digit)) != 0;
        });
        if (!isHex) return kMalformedChunks;
        const std::optional<std::size_t> size = number(digits, 16);
        if (!size || *size > limit) return bytes.size();  // the server refuses it
        at = lineEnd + kLineEnd.size();
        if (*size == 0) {
            if (bytes.substr(at, kLineEnd.size()) == kLineEnd) return at + kLineEnd.size();
            const std::size_t end = bytes.find(kHeadEnd, at);
            return end == std::string_view::npos ? end : end + kHeadEnd.size();
        }
        at += *size + kLineEnd.size();
        if (at - start > limit) return bytes.size();
        if (at > bytes.size()) return std::string_view::npos;
    }
}

void closeSocket(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

Intake::Intake(std::size_t largestBody, Taker take)
    : m_largestBody(largestBody), m_take(std::move(take)), m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    m_thread = std::thread([this] { run(); });
}

Intake::~Intake() {
    {
        const std::lock_guard lock(m_mutex);
        m_isEnding = true;
    }
    eventfd_write(m_wake, 1);
    m_thread.join();
    for (const int socket : m_arrivals) closeSocket(socket);
    for (const Waiting& connection : m_waiting) closeSocket(connection.socket);
    close(m_wake);
}

void Intake::add(int socket) {
    {
        const std::lock_guard lock(m_mutex);
        m_arrivals.push_back(socket);
    }
    eventfd_write(m_wake, 1);
}

void Intake::run() {
    std::vector<pollfd> waits;
    for (;;) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_isEnding) return;
        }
        admit();
        waits.assign(1, {.fd = m_wake, .events = POLLIN});
        Clock::time_point nearest = Clock::time_point::max();
        for (const Waiting& connection : m_waiting) {
            waits.push_back({.fd = connection.socket, .events = POLLIN});
            nearest = std::min(nearest, connection.deadline);
        }
        int timeout = -1;
        if (!m_waiting.empty()) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(nearest - Clock::now()).count();
            timeout = static_cast<int>(std::max<std::int64_t>(0, left));
        }
        poll(waits.data(), waits.size(), timeout);

        eventfd_t ignored = 0;
        eventfd_read(m_wake, &ignored);
        const Clock::time_point now = Clock::now();
        std::vector<Waiting> still;
        for (std::size_t index = 0; index < m_waiting.size(); ++index) {
            Waiting& connection = m_waiting[index];
            const Progress progress = waits[index + 1].revents ? readFrom(connection) : Progress::Waiting;
            if (progress == Progress::Whole) {
                m_take({connection.socket, std::move(connection.bytes)});
            } else if (progress == Progress::Gone) {
                closeSocket(connection.socket);
            } else if (now >= connection.deadline) {
                send(connection.socket, kTooSlow.data(), kTooSlow.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                closeSocket(connection.socket);
            } else {
                still.push_back(std::move(connection));
            }
        }
        m_waiting = std::move(still);
    }
}

void Intake::admit() {
    std::vector<int> arrivals;
    {
        const std::lock_guard lock(m_mutex);
        arrivals.swap(m_arrivals);
    }
    for (const int socket : arrivals) m_waiting.push_back({socket, {}, Clock::now() + kWholeRequest});
    // The oldest go: a client that opens connections faster than others finish their requests gains nothing.
    if (m_waiting.size() > kMostWaiting) {
        const std::size_t excess = m_waiting.size() - kMostWaiting;
        for (std::size_t index = 0; index < excess; ++index) closeSocket(m_waiting[index].socket);
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<std::ptrdiff_t>(excess));
    }
}

Intake::Progress Intake::readFrom(Waiting& connection) {
    char bytes[kReadSize];
    for (;;) {
        const ssize_t count = recv(connection.socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (count == 0) return Progress::Gone;
        if (count < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? check(connection) : Progress::Gone;
        connection.bytes.append(bytes, static_cast<std::size_t>(count));
        if (const Progress progress = check(connection); progress != Progress::Waiting) return progress;
    }
}

// A request that is too long is handed over as it is, for the server to refuse without reading further.
Intake::Progress Intake::check(Waiting& connection) {
    std::string& bytes = connection.bytes;
    const std::size_t headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string::npos) return bytes.size() > kLongestHead ? Progress::Whole : Progress::Waiting;
    const std::size_t bodyStart = headEnd + kHeadEnd.size();
    const std::string_view head = std::string_view(bytes).substr(0, bodyStart);

    // The client waits for a word before it sends its body; the server must not say it again.
    if (const Field expect = findField(head, "expect"); expect.at != std::string_view::npos) {
        if (!connection.isContinued && bytes.size() == bodyStart) {
            send(connection.socket, kGoOn.data(), kGoOn.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        connection.isContinued = true;
        bytes.erase(expect.at, expect.length);
        return check(connection);
    }

    const auto refuse = [&connection] {
        send(connection.socket, kMalformed.data(), kMalformed.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        return Progress::Gone;
    };
    const Framing framing = framingOf(head);
    if (framing.kind == Framing::Kind::Malformed || hasSpaceBeforeColon(head)) return refuse();

    std::size_t end = bodyStart;
    if (framing.kind == Framing::Kind::Chunked) {
        end = endOfChunks(bytes, bodyStart, m_largestBody);
        if (end == kMalformedChunks) return refuse();
        if (end == std::string::npos) return Progress::Waiting;
    } else if (framing.length && *framing.length <= m_largestBody) {
        end += *framing.length;  // one that is too long goes over at once, for the library to refuse
    }
    return bytes.size() >= end ? Progress::Whole : Progress::Waiting;
}

}  // namespace server

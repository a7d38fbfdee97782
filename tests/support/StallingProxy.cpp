/*
 * Relays TCP connections from a loopback port to an upstream host:port on one background thread.
 * Requests pass through unchanged. On the way back it counts replies by an "HTTP/1.1 200" status
 * line. Once a connection has passed m_repliesPassed of them, the rest of that connection's server
 * output is read and dropped. The destructor sets m_stop, joins the thread, which notices within
 * one poll timeout, then closes the listener.
 */
#include "StallingProxy.h"

#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

int ConnectTo(const QString& host, int port)
{
    // Returns -1 on any failure. The host must be an IPv4 literal, since inet_pton does no name
    // lookup.
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (socket < 0 || ::inet_pton(AF_INET, host.toLatin1().constData(), &address.sin_addr) != 1 ||
        ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (socket >= 0) {
            ::close(socket);
        }
        return -1;
    }
    return socket;
}

}  // namespace

StallingProxy::StallingProxy(const QString& upstream, int repliesPassed)
    : m_upstreamHost(upstream.section(QLatin1Char(':'), 0, 0)),
      m_upstreamPort(upstream.section(QLatin1Char(':'), 1).toInt()),
      m_repliesPassed(repliesPassed)
{
    m_listener = OpenLoopbackListener(m_port);
    if (m_listener < 0) {
        return;
    }
    // Started only once m_listener is open, because relay polls it.
    m_thread = std::thread([this] { relay(); });
}

StallingProxy::~StallingProxy()
{
    m_stop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_listener >= 0) {
        ::close(m_listener);
    }
}

QString StallingProxy::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

qsizetype StallingProxy::passedPart(Link& link, QByteArrayView received) const
{
    static const QByteArray kReply = "HTTP/1.1 200";
    if (link.stalled) {
        return 0;
    }
    // Each reply starts with its status line; the last bytes of what came
    // before are looked at too, so that a status line cut in two counts.
    const QByteArray seen = link.tail + received.toByteArray();
    const qsizetype before = link.tail.size();
    // The tail keeps 11 bytes, one fewer than the status line, so a split "HTTP/1.1 2" + "00" is
    // still found, while a match lying wholly in the tail, already counted, cannot recur.
    link.tail = seen.right(kReply.size() - 1);
    for (qsizetype at = seen.indexOf(kReply); at >= 0; at = seen.indexOf(kReply, at + 1)) {
        if (link.replies == m_repliesPassed) {
            // Everything up to the first reply held back goes through, not
            // even a 100 Continue after it.
            link.stalled = true;
            // The offset in seen, minus the tail's length, is the offset in received. With before
            // 11 and at 5, the reply began in earlier bytes: -6 is clamped to 0, and nothing
            // passes.
            return std::max<qsizetype>(0, at - before);
        }
        ++link.replies;
    }
    return received.size();
}

void StallingProxy::relay()
{
    std::vector<Link> links;
    while (!m_stop) {
        std::vector<pollfd> watched{{m_listener, POLLIN, 0}};
        for (const Link& link : links) {
            watched.push_back({link.client, POLLIN, 0});
            watched.push_back({link.server, POLLIN, 0});
        }
        // Short, so that the end is seen soon.
        if (::poll(watched.data(), watched.size(), 50) <= 0) {
            continue;
        }
        char buffer[65536];
        std::vector<Link> open;
        for (std::size_t i = 0; i < links.size(); ++i) {
            Link& link = links[i];
            bool closed = false;
            if (watched[2 * i + 1].revents != 0) {
                const ssize_t size = ::read(link.client, buffer, sizeof buffer);
                // End of file, a read error or a short write closes both sides of the link.
                closed = size <= 0 || ::write(link.server, buffer, size_t(size)) != size;
            }
            if (!closed && watched[2 * i + 2].revents != 0) {
                const ssize_t size = ::read(link.server, buffer, sizeof buffer);
                closed = size <= 0;
                if (!closed) {
                    const qsizetype passed = passedPart(link, QByteArrayView(buffer, size));
                    // A stalled link passes 0 bytes yet stays open: the server's output is still
                    // read and dropped.
                    closed = passed > 0 && ::write(link.client, buffer, size_t(passed)) != passed;
                }
            }
            if (closed) {
                ::close(link.client);
                ::close(link.server);
            } else {
                open.push_back(link);
            }
        }
        links = std::move(open);
        if ((watched[0].revents & POLLIN) != 0) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            // If the upstream connection fails, the accepted client is closed at once.
            const int server = client >= 0 ? ConnectTo(m_upstreamHost, m_upstreamPort) : -1;
            if (server >= 0) {
                links.push_back({client, server});
            } else if (client >= 0) {
                ::close(client);
            }
        }
    }
    // Links still open at stop are closed here; the destructor closes the listener.
    for (const Link& link : links) {
        ::close(link.client);
        ::close(link.server);
    }
}

#include "StallingProxy.h"

#include "LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace {

int connectTo(const QString& host, int port)
{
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

// One client's connection and the print system's, and the replies counted
// on the way back.
struct Link {
    int client = -1;
    int server = -1;
    int replies = 0;
    // The end of what came back, so that a status line cut in two counts.
    QByteArray tail;
};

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

void StallingProxy::relay()
{
    static const QByteArray kReply = "HTTP/1.1 200";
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
                closed = size <= 0 || ::write(link.server, buffer, size_t(size)) != size;
            }
            if (!closed && watched[2 * i + 2].revents != 0) {
                const ssize_t size = ::read(link.server, buffer, sizeof buffer);
                closed = size <= 0;
                if (!closed) {
                    const bool passing = link.replies < m_repliesPassed;
                    const QByteArray seen = link.tail + QByteArray(buffer, size);
                    link.replies += int(seen.count(kReply));
                    link.tail = seen.right(kReply.size() - 1);
                    // Nothing after the last reply let through, not even a
                    // 100 Continue.
                    if (passing && link.replies <= m_repliesPassed) {
                        closed = ::write(link.client, buffer, size_t(size)) != size;
                    }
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
            const int server = client >= 0 ? connectTo(m_upstreamHost, m_upstreamPort) : -1;
            if (server >= 0) {
                links.push_back({client, server, 0, {}});
            } else if (client >= 0) {
                ::close(client);
            }
        }
    }
    for (const Link& link : links) {
        ::close(link.client);
        ::close(link.server);
    }
}

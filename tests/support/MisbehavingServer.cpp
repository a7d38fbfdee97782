/*
 * Runs a loopback server on its own thread. Every connection is answered with the start of an HTTP
 * reply that claims a 1000000000-byte IPP body, and then the server misbehaves. FloodHeaders keeps
 * sending 1000-character header lines and never ends the headers. Trickle ends the headers and
 * then sends one byte every 50 ms. Any other behaviour ends the headers and floods 64 KiB chunks.
 * Everything clients send is read and thrown away. The loop polls every 10 ms until the destructor
 * sets m_stop.
 */
#include "MisbehavingServer.h"

#include "LoopbackListener.h"

#include <QByteArray>

#include <chrono>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTrickleStep = std::chrono::milliseconds(50);

// What a reply looks like from its start: a print system's answer, with a
// length far beyond any real one.
const QByteArray kReplyStart =
    "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 1000000000\r\n";

struct Client {
    int socket = -1;
    QByteArray pending;  // the start of the reply, not yet sent
    Clock::time_point nextByte = Clock::now();
};

}  // namespace

MisbehavingServer::MisbehavingServer(Behaviour behaviour) : m_behaviour(behaviour)
{
    m_listener = OpenLoopbackListener(m_port);
    if (m_listener < 0) {
        return;
    }
    // The thread is started only when listening succeeded; the destructor checks joinable for the
    // case where it was not.
    m_thread = std::thread([this] { serve(); });
}

MisbehavingServer::~MisbehavingServer()
{
    // The 10 ms poll timeout bounds how long serve takes to notice the stop, and so how long the
    // join waits.
    m_stop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_listener >= 0) {
        ::close(m_listener);
    }
}

QString MisbehavingServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

void MisbehavingServer::serve()
{
    // What follows the start of the reply, again and again.
    const QByteArray filler = m_behaviour == Behaviour::FloodHeaders
                                  ? QByteArray("X-Filler: ") + QByteArray(1000, 'x') + "\r\n"
                                  : QByteArray(65536, '\x01');
    const QByteArray start =
        m_behaviour == Behaviour::FloodHeaders ? kReplyStart : kReplyStart + "\r\n";
    std::vector<Client> clients;
    char discarded[65536];
    while (!m_stop) {
        // Entry 0 is the listener, so client i's results are at i plus one.
        std::vector<pollfd> watched{{m_listener, POLLIN, 0}};
        for (const Client& client : clients) {
            // Trickle does not wait for the socket to be writable: its sends follow the timer.
            const bool flooding = m_behaviour != Behaviour::Trickle;
            watched.push_back({client.socket, short(POLLIN | (flooding ? POLLOUT : 0)), 0});
        }
        ::poll(watched.data(), watched.size(), 10);

        std::vector<Client> open;
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& client = clients[i];
            const short events = watched[i + 1].revents;
            bool closed = (events & (POLLHUP | POLLERR)) != 0;
            if (!closed && (events & POLLIN) != 0) {
                // A read of zero means the client closed its end; a negative one is an error.
                // Either way the client is dropped.
                closed = ::recv(client.socket, discarded, sizeof discarded, 0) <= 0;
            }
            // The reply start goes out one byte at a time, then one filler byte per step. Adding
            // the step to the previous time, rather than to now, keeps a steady pace of 20 bytes a
            // second.
            if (!closed && m_behaviour == Behaviour::Trickle && Clock::now() >= client.nextByte) {
                if (client.pending.isEmpty()) {
                    client.pending = filler.left(1);
                }
                closed = ::send(client.socket, client.pending.constData(), 1, MSG_NOSIGNAL) != 1;
                client.pending.remove(0, 1);
                client.nextByte += kTrickleStep;
            } else if (!closed && (events & POLLOUT) != 0) {
                // A new filler chunk is loaded only once the previous one is fully sent; a partial
                // send keeps the rest of it in pending.
                if (client.pending.isEmpty()) {
                    client.pending = filler;
                }
                const ssize_t sent = ::send(client.socket, client.pending.constData(),
                                            size_t(client.pending.size()), MSG_NOSIGNAL);
                closed = sent < 0;
                if (sent > 0) {
                    client.pending.remove(0, sent);
                }
            }
            if (closed) {
                ::close(client.socket);
            } else {
                // Clients that are still open are carried into the next round; closed ones were
                // already closed and are dropped.
                open.push_back(std::move(client));
            }
        }
        clients = std::move(open);

        // Accepting after the client loop keeps the watched entries matched to the clients that
        // were polled; the new client joins the next poll.
        if ((watched[0].revents & POLLIN) != 0) {
            const int socket =
                ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (socket >= 0) {
                // The socket is non-blocking, so a send to a slow reader cannot stall the loop.
                clients.push_back({socket, start, Clock::now()});
            }
        }
    }
    // Clients still connected at the stop are closed here; the listener itself closes in the
    // destructor.
    for (const Client& client : clients) {
        ::close(client.socket);
    }
}

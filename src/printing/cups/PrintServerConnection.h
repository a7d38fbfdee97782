#pragma once

#include "DeadlineGuard.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QString>

#include <cups/cups.h>

#include <memory>

namespace zl::printing {

// Where the print system listens, as CUPS_SERVER or client.conf name it.
struct PrintServer {
    QByteArray host;  // a local socket's path, or a host name or address
    int port = 0;

    // The print system of the calling thread's environment, read afresh.
    static PrintServer Configured();
    // The socket's path, or host:port: how a report names the print system.
    QString name() const;
};

struct IppDelete {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, IppDelete>;

// What came back for one request.
struct IppReply {
    enum class Outcome {
        Answered,        // message holds the print system's answer
        NoAnswerInTime,  // the deadline came first
        ConnectionLost,  // the print system closed the connection or it broke
        TooLong,         // an answer far longer than any to these requests
        NotIpp,          // an answer that is not an IPP message
        HttpRefused,     // an HTTP status other than OK
    };

    Outcome outcome = Outcome::ConnectionLost;
    IppMessage message;
    http_status_t httpStatus = HTTP_STATUS_ERROR;
};

// A connection to the print system on which every wait ends by the deadline
// and every answer is read within a size limit, whatever the server sends.
// Requests go one at a time, each whole, with its document after it.
class PrintServerConnection {
public:
    // The longest answer read; any answer of the print system to the
    // requests made here is a few kilobytes.
    static constexpr qsizetype kLongestAnswer = 1024 * 1024;

    // Connects, waiting until the deadline at most; null when nothing takes
    // the connection by then.
    static std::unique_ptr<PrintServerConnection> Open(const PrintServer& server,
                                                       QDeadlineTimer deadline);
    ~PrintServerConnection();

    PrintServerConnection(const PrintServerConnection&) = delete;
    PrintServerConnection& operator=(const PrintServerConnection&) = delete;

    // Sends the request, with the document after it, to the resource and
    // reads the answer. After any outcome but Answered the connection is of
    // no further use.
    IppReply send(const IppMessage& request, const char* resource, QByteArrayView document = {});

private:
    explicit PrintServerConnection(http_t* connection, QDeadlineTimer deadline);

    // The outcome of a failed read or write: the deadline's, or a lost
    // connection's.
    IppReply failed() const;

    http_t* m_connection;
    DeadlineGuard m_guard;
};

}  // namespace zl::printing

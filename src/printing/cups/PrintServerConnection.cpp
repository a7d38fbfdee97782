/*
 * Sends one IPP request over a libcups HTTP connection and reads its answer under both a deadline
 * and a size limit. send encodes the request into memory, posts it with a fixed Content-Length,
 * and writes the header and then the document. It waits past interim statuses and reads the body
 * itself up to kLongestAnswer before decoding it. The DeadlineGuard cuts the socket at the
 * deadline, and failed() turns any I/O failure into NoAnswerInTime or ConnectionLost depending on
 * whether that cut happened.
 */
#include "PrintServerConnection.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace zl::printing {

namespace {

// ippWriteIO's and ippReadIO's callbacks, over bytes in memory.
ssize_t AppendBytes(void* context, ipp_uchar_t* buffer, size_t bytes)
{
    static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer),
                                              static_cast<qsizetype>(bytes));
    // Every byte is reported as taken, so ippWriteIO never sees a short write.
    return static_cast<ssize_t>(bytes);
}

struct ByteReader {
    QByteArrayView bytes;
    qsizetype position = 0;
};

ssize_t ReadBytes(void* context, ipp_uchar_t* buffer, size_t bytes)
{
    auto& reader = *static_cast<ByteReader*>(context);
    // This copies no more than what is left, for example 10 bytes when 4096 are asked. At the end
    // it returns 0, which ippReadIO takes as the end of the input.
    const qsizetype count =
        std::min(static_cast<qsizetype>(bytes), reader.bytes.size() - reader.position);
    std::memcpy(buffer, reader.bytes.data() + reader.position, static_cast<size_t>(count));
    reader.position += count;
    return static_cast<ssize_t>(count);
}

QByteArray EncodeIpp(const IppMessage& message)
{
    QByteArray bytes;
    // Setting the state back to idle makes ippWriteIO write the message from its start. Only a
    // complete header and attribute list reach IPP_STATE_DATA.
    ippSetState(message.get(), IPP_STATE_IDLE);
    if (ippWriteIO(&bytes, AppendBytes, 1, nullptr, message.get()) != IPP_STATE_DATA) {
        return {};
    }
    return bytes;
}

IppMessage DecodeIpp(QByteArrayView bytes)
{
    IppMessage message(ippNew());
    ByteReader reader{bytes};
    // A truncated or malformed answer never reaches IPP_STATE_DATA, so send reports it as NotIpp.
    if (ippReadIO(&reader, ReadBytes, 1, nullptr, message.get()) != IPP_STATE_DATA) {
        return nullptr;
    }
    return message;
}

}  // namespace

PrintServer PrintServer::Configured()
{
    // libcups keeps its settings per thread: this takes CUPS_SERVER, then
    // client.conf, afresh.
    cupsSetServer(nullptr);
    return {QByteArray(cupsServer()), ippPort()};
}

QString PrintServer::name() const
{
    // A host starting with '/' is a local socket, named by its path alone. Otherwise the name
    // reads, for example, "localhost:631".
    return host.startsWith('/') ? QString::fromLocal8Bit(host)
                                : QStringLiteral("%1:%2").arg(QString::fromUtf8(host)).arg(port);
}

std::unique_ptr<PrintServerConnection> PrintServerConnection::Open(const PrintServer& server,
                                                                   QDeadlineTimer deadline)
{
    // With 2500 ms left, connectMs is 2500. With 90 s left, it is capped at 60000. An already
    // expired deadline still gets 1 ms.
    const int connectMs =
        static_cast<int>(qBound(qint64(1), deadline.remainingTime(), qint64(60000)));
    http_t* connection = httpConnect2(server.host.constData(), server.port, nullptr, AF_UNSPEC,
                                      cupsEncryption(), 1, connectMs, nullptr);
    if (connection == nullptr) {
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<PrintServerConnection>(new PrintServerConnection(connection, deadline));
}

PrintServerConnection::PrintServerConnection(http_t* connection, QDeadlineTimer deadline)
    : m_connection(connection), m_guard(httpGetFd(connection), deadline)
{
}

PrintServerConnection::~PrintServerConnection()
{
    // This runs before the member guard is destroyed and its watcher stops. The guard's own
    // duplicate descriptor keeps a later cut off the number that is freed here.
    httpClose(m_connection);
}

IppReply PrintServerConnection::failed() const
{
    // After the cut, a failed read or write counts as the deadline's, since the shutdown is what
    // made it fail.
    return {
        m_guard.hasCut() ? IppReply::Outcome::NoAnswerInTime : IppReply::Outcome::ConnectionLost,
        nullptr, HTTP_STATUS_ERROR};
}

IppReply PrintServerConnection::send(const IppMessage& request, const char* resource,
                                     QByteArrayView document)
{
    const QByteArray header = EncodeIpp(request);
    if (header.isEmpty()) {
        return {IppReply::Outcome::ConnectionLost, nullptr, HTTP_STATUS_ERROR};
    }

    // One request of known length: the print system takes it whole before it
    // answers, and nothing is sent in pieces of unknown size.
    httpClearFields(m_connection);
    httpSetField(m_connection, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    // The length is the header plus the document. For example, a 300-byte header and a 40000-byte
    // PDF give 40300.
    httpSetLength(m_connection, static_cast<size_t>(header.size() + document.size()));
    if (httpPost(m_connection, resource) != 0) {
        return failed();
    }
    for (const QByteArrayView part : {QByteArrayView(header), document}) {
        for (qsizetype written = 0; written < part.size();) {
            const ssize_t count = httpWrite2(m_connection, part.data() + written,
                                             static_cast<size_t>(part.size() - written));
            // A write of zero bytes counts as a failure, so the loop cannot spin without progress.
            if (count <= 0) {
                return failed();
            }
            written += count;
        }
    }

    // Interim answers (100 Continue) come before the real one.
    http_status_t status = HTTP_STATUS_CONTINUE;
    // Once the guard has cut the socket, the loop stops even while httpUpdate still gives
    // CONTINUE.
    while (status == HTTP_STATUS_CONTINUE && !m_guard.hasCut()) {
        status = httpUpdate(m_connection);
    }
    if (status == HTTP_STATUS_ERROR || m_guard.hasCut()) {
        return failed();
    }
    if (status != HTTP_STATUS_OK) {
        return {IppReply::Outcome::HttpRefused, nullptr, status};
    }

    // The answer is read here, to its end or to the limit, rather than by
    // libcups, which would take in whatever a server sends.
    QByteArray answer;
    char buffer[16384];
    for (;;) {
        const ssize_t count = httpRead2(m_connection, buffer, sizeof buffer);
        if (count < 0 || m_guard.hasCut()) {
            return failed();
        }
        if (count == 0) {
            break;
        }
        answer.append(buffer, count);
        // The size is checked after each append, so at most the limit plus one buffer is held.
        if (answer.size() > kLongestAnswer) {
            return {IppReply::Outcome::TooLong, nullptr, status};
        }
    }
    IppMessage message = DecodeIpp(answer);
    if (!message) {
        return {IppReply::Outcome::NotIpp, nullptr, status};
    }
    return {IppReply::Outcome::Answered, std::move(message), status};
}

}  // namespace zl::printing

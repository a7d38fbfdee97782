#include "printing/PrintSystem.h"

#include <cups/cups.h>

#include <memory>
#include <new>

namespace zl::printing {

namespace {

// How long one wait on the print system lasts before the print's deadline is
// looked at again: the most a print can overrun it by.
constexpr double kWaitPeriodSeconds = 0.1;

// The paper the envelope is laid out for, whatever the printer's own; and no
// scaling, which would shift every line on a sheet of another size.
constexpr char kA4[] = "iso_a4_210x297mm";

struct ConnectionClose {
    void operator()(http_t* connection) const { httpClose(connection); }
};

struct DestinationFree {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};

// The state of the waits on one connection.
struct Waiting {
    QDeadlineTimer deadline;
    bool timedOut = false;
};

// Called by libcups each time a wait period passes without an answer:
// whether to keep waiting.
int KeepWaitingUntilDeadline(http_t* /*connection*/, void* data)
{
    auto& waiting = *static_cast<Waiting*>(data);
    if (waiting.deadline.hasExpired()) {
        waiting.timedOut = true;
        return 0;
    }
    return 1;
}

// A program with windows has no terminal to ask for a password on: a print
// system that wants one refuses the job, and says so.
const char* RefusePasswordPrompt(const char* /*prompt*/, http_t* /*connection*/,
                                 const char* /*method*/, const char* /*resource*/, void* /*data*/)
{
    return nullptr;
}

QString SystemReason()
{
    return QString::fromUtf8(cupsLastErrorString());
}

QString NotAnswering(const QString& reason)
{
    return QStringLiteral("Il sistema di stampa non risponde: %1").arg(reason);
}

// The print server as CUPS_SERVER or client.conf names it: a local socket,
// or a host and its port.
QString ServerName(const QByteArray& server, int port)
{
    return server.startsWith('/')
               ? QString::fromUtf8(server)
               : QStringLiteral("%1:%2").arg(QString::fromUtf8(server)).arg(port);
}

QString NoAnswerInTime(const QString& server)
{
    return NotAnswering(QStringLiteral("%1 non ha dato risposta in tempo.").arg(server));
}

struct RequestDelete {
    void operator()(ipp_t* message) const { ippDelete(message); }
};

// Creates the job on the destination with the options and returns its id, or
// 0 with the reason in cupsLastError. The request is made here rather than by
// cupsCreateJob, which looks the destination up again and, when that fails,
// searches the network on connections of its own that no deadline reaches.
int CreateJob(http_t* connection, const char* destination, const QByteArray& title, int optionCount,
              cups_option_t* options)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", destination);
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, optionCount, options, IPP_TAG_JOB);

    // cupsDoRequest frees the request.
    const QByteArray resource = QByteArrayLiteral("/printers/") + destination;
    const std::unique_ptr<ipp_t, RequestDelete> response(
        cupsDoRequest(connection, request, resource.constData()));
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        return 0;
    }
    ipp_attribute_t* id = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    return id != nullptr ? ippGetInteger(id, 0) : 0;
}

// Whether the print system confirms the document whole. Unlike
// cupsFinishDocument this does not take a reply that never came for a yes.
bool FinishDocument(http_t* connection, const char* destination)
{
    const QByteArray resource = QByteArrayLiteral("/printers/") + destination;
    const std::unique_ptr<ipp_t, RequestDelete> response(
        cupsGetResponse(connection, resource.constData()));
    return response && cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
}

// The reason of a failed request: the print system's own, or, when the
// connection failed before it gave one, the system's.
QString FailureReason(http_t* connection)
{
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        return SystemReason();
    }
    const int error = httpError(connection);
    return error != 0 ? qt_error_string(error) : QStringLiteral("la connessione si è interrotta.");
}

QString SendJob(const QByteArray& pdf, const QString& jobTitle, QDeadlineTimer deadline)
{
    // libcups keeps its settings per thread: this one takes the print server
    // from the environment (CUPS_SERVER, then client.conf) afresh.
    cupsSetServer(nullptr);
    cupsSetPasswordCB2(RefusePasswordPrompt, nullptr);
    const QByteArray server = cupsServer();
    const int port = ippPort();
    const QString serverName = ServerName(server, port);

    // A connection of its own, so that a print system that does not answer is
    // told apart from one without a default printer, and so that every wait
    // on it keeps to the deadline.
    const int connectMs = static_cast<int>(qMax<qint64>(1, deadline.remainingTime()));
    const std::unique_ptr<http_t, ConnectionClose> connection(httpConnect2(
        server.constData(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs, nullptr));
    if (!connection) {
        return deadline.hasExpired() ? NoAnswerInTime(serverName) : NotAnswering(SystemReason());
    }
    Waiting waiting{deadline};
    httpSetTimeout(connection.get(), kWaitPeriodSeconds, KeepWaitingUntilDeadline, &waiting);

    // Asked with no name, on this connection, the default is looked up in the
    // environment, lpoptions and the server alone: never on the network.
    const std::unique_ptr<cups_dest_t, DestinationFree> destination(
        cupsGetNamedDest(connection.get(), nullptr, nullptr));
    if (!destination) {
        if (waiting.timedOut) {
            return NoAnswerInTime(serverName);
        }
        const ipp_status_t status = cupsLastError();
        if (status != IPP_STATUS_OK && status != IPP_STATUS_ERROR_NOT_FOUND) {
            return QStringLiteral(
                       "Il sistema di stampa non ha indicato la stampante predefinita: %1")
                .arg(SystemReason());
        }
        return QStringLiteral(
            "Nessuna stampante predefinita: la busta non è stata stampata. "
            "Scegliere una stampante predefinita e riprovare.");
    }

    // The destination's own options (those of the user's instance) first, as
    // lp does; then the sheet, which no printer default may change; the
    // document is PDF, so the print system need not guess.
    int optionCount = 0;
    cups_option_t* options = nullptr;
    for (int i = 0; i < destination->num_options; ++i) {
        optionCount = cupsAddOption(destination->options[i].name, destination->options[i].value,
                                    optionCount, &options);
    }
    optionCount = cupsAddOption("media", kA4, optionCount, &options);
    optionCount = cupsAddOption("print-scaling", "none", optionCount, &options);
    optionCount = cupsAddOption("document-format", CUPS_FORMAT_PDF, optionCount, &options);

    const QByteArray title = jobTitle.toUtf8();
    const int job = CreateJob(connection.get(), destination->name, title, optionCount, options);
    cupsFreeOptions(optionCount, options);
    const bool sent =
        job != 0 &&
        cupsStartDocument(connection.get(), destination->name, job, title.constData(),
                          CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(connection.get(), pdf.constData(), static_cast<size_t>(pdf.size())) ==
            HTTP_STATUS_CONTINUE &&
        FinishDocument(connection.get(), destination->name);
    if (!sent) {
        if (waiting.timedOut) {
            return NoAnswerInTime(serverName);
        }
        return QStringLiteral("La stampante \"%1\" non ha accettato la busta: %2")
            .arg(QString::fromUtf8(destination->name), FailureReason(connection.get()));
    }
    return {};
}

class CupsPrintSystem final : public PrintSystem {
public:
    QString submit(const QByteArray& pdf, const QString& title,
                   QDeadlineTimer deadline) noexcept override
    {
        try {
            return SendJob(pdf, title, deadline);
        } catch (...) {
            // Only memory can run out here; it is not let out of the module.
            return QStringLiteral("Memoria insufficiente per inviare la busta alla stampante.");
        }
    }
};

}  // namespace

extern "C" Q_DECL_EXPORT PrintSystem* CreatePrintSystem() noexcept
{
    return new (std::nothrow) CupsPrintSystem;
}

}  // namespace zl::printing

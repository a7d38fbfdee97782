#include "ChosenDestination.h"
#include "PrintServerConnection.h"
#include "printing/PrintSystem.h"

#include <cups/cups.h>

#include <csignal>
#include <memory>
#include <new>
#include <optional>

#include <pthread.h>

namespace zl::printing {

namespace {

// The sheet the envelope is laid out for, whatever the printer's defaults
// and the user's options say: A4 paper, the page unscaled, one page to a
// sheet, not mirrored, and not turned (portrait orientation leaves the page
// as it is drawn, landscape by its own shape).
struct SheetOption {
    const char* name;
    const char* value;
};
constexpr SheetOption kSheet[] = {
    {"media", "iso_a4_210x297mm"}, {"print-scaling", "none"},      {"number-up", "1"},
    {"mirror", "false"},           {"orientation-requested", "3"},
};
// Options of the user's that would choose another sheet under other names:
// the driver's own paper sizes, a paper described by its measures, and the
// old name for a turned page.
constexpr const char* kOtherSheetOptions[] = {"PageSize", "PageRegion", "media-col", "landscape"};

// A write to a connection that the other end has closed raises SIGPIPE,
// which would end the program. It is held back on this thread while the job
// goes, and one that came is dropped.
class BrokenPipeBlock {
public:
    BrokenPipeBlock()
    {
        sigemptyset(&m_brokenPipe);
        sigaddset(&m_brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_brokenPipe, &m_previous);
    }
    ~BrokenPipeBlock()
    {
        const timespec noWait{};
        while (sigtimedwait(&m_brokenPipe, nullptr, &noWait) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    BrokenPipeBlock(const BrokenPipeBlock&) = delete;
    BrokenPipeBlock& operator=(const BrokenPipeBlock&) = delete;

private:
    sigset_t m_brokenPipe{};
    sigset_t m_previous{};
};

struct OptionsFree {
    int count = 0;
    void operator()(cups_option_t* options) const { cupsFreeOptions(count, options); }
};

QString NotAnswering(const QString& why)
{
    return QStringLiteral("Il sistema di stampa non risponde: %1").arg(why);
}

QString NoAnswerInTime(const PrintServer& server)
{
    return NotAnswering(QStringLiteral("«%1» non ha dato risposta in tempo.").arg(server.name()));
}

// The report of a request that got no proper answer.
QString Unanswered(const PrintServer& server, const IppReply& reply)
{
    const QString name = server.name();
    switch (reply.outcome) {
        case IppReply::Outcome::NoAnswerInTime:
            return NoAnswerInTime(server);
        case IppReply::Outcome::ConnectionLost:
            return NotAnswering(QStringLiteral("«%1» ha interrotto la connessione.").arg(name));
        case IppReply::Outcome::TooLong:
            return QStringLiteral(
                       "Il sistema di stampa non risponde come dovrebbe: «%1» ha mandato "
                       "una risposta troppo lunga.")
                .arg(name);
        case IppReply::Outcome::NotIpp:
            return QStringLiteral(
                       "Il sistema di stampa non risponde come dovrebbe: la risposta di "
                       "«%1» non è un messaggio IPP.")
                .arg(name);
        case IppReply::Outcome::HttpRefused:
            return QStringLiteral("Il sistema di stampa «%1» ha rifiutato la richiesta: %2 %3")
                .arg(name)
                .arg(int(reply.httpStatus))
                .arg(QString::fromUtf8(httpStatus(reply.httpStatus)));
        case IppReply::Outcome::Answered:
            break;
    }
    return {};
}

// The print system's own reason for a refusal, as it gave it.
QString Reason(const IppMessage& answer)
{
    ipp_attribute_t* message = ippFindAttribute(answer.get(), "status-message", IPP_TAG_TEXT);
    return QString::fromUtf8(message != nullptr ? ippGetString(message, 0, nullptr)
                                                : ippErrorString(ippGetStatusCode(answer.get())));
}

bool Succeeded(const IppMessage& answer)
{
    return ippGetStatusCode(answer.get()) <= IPP_STATUS_OK_CONFLICTING;
}

IppMessage NewRequest(ipp_op_t operation)
{
    IppMessage request(ippNewRequest(operation));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    return request;
}

// The printer that the print system has for its default: its name, or the
// report of why there is none.
struct ServerDefault {
    QByteArray name;
    QString failure;
};

ServerDefault AskServerDefault(PrintServerConnection& connection, const PrintServer& server)
{
    IppMessage request = NewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-name");
    const IppReply reply = connection.send(request, "/");
    if (reply.outcome != IppReply::Outcome::Answered) {
        return {{}, Unanswered(server, reply)};
    }
    ipp_attribute_t* name = ippFindAttribute(reply.message.get(), "printer-name", IPP_TAG_NAME);
    if (Succeeded(reply.message) && name != nullptr) {
        return {QByteArray(ippGetString(name, 0, nullptr)), {}};
    }
    if (ippGetStatusCode(reply.message.get()) == IPP_STATUS_ERROR_NOT_FOUND || name == nullptr) {
        return {{},
                QStringLiteral("Nessuna stampante predefinita: la busta non è stata stampata. "
                               "Scegliere una stampante predefinita e riprovare.")};
    }
    return {{},
            QStringLiteral("Il sistema di stampa non ha indicato la stampante predefinita: %1")
                .arg(Reason(reply.message))};
}

// The job's options: those the user keeps for the printer, then the sheet.
int JobOptions(const QByteArray& name, const QByteArray& instance, cups_option_t** options)
{
    int count = SavedOptions(name, instance, options);
    for (const char* other : kOtherSheetOptions) {
        count = cupsRemoveOption(other, count, options);
    }
    for (const SheetOption& option : kSheet) {
        count = cupsAddOption(option.name, option.value, count, options);
    }
    // The document is PDF, so the print system need not guess.
    return cupsAddOption("document-format", CUPS_FORMAT_PDF, count, options);
}

QString SendJob(const QByteArray& pdf, const QString& title, QDeadlineTimer deadline)
{
    const BrokenPipeBlock brokenPipes;
    const PrintServer server = PrintServer::Configured();
    const std::unique_ptr<PrintServerConnection> connection =
        PrintServerConnection::Open(server, deadline);
    if (!connection) {
        return NotAnswering(
            deadline.hasExpired()
                ? QStringLiteral("«%1» non ha dato risposta in tempo.").arg(server.name())
                : QStringLiteral("a «%1» non risponde alcun sistema di stampa.")
                      .arg(server.name()));
    }

    // The user's choice first, as lp has it; else the print system's.
    const std::optional<ChosenDestination> chosen = ChooseDestination();
    QByteArray name;
    QByteArray instance;
    if (chosen) {
        name = chosen->name;
        instance = chosen->instance;
    } else {
        ServerDefault found = AskServerDefault(*connection, server);
        if (!found.failure.isEmpty()) {
            return found.failure;
        }
        name = found.name;
    }
    const QString printer = QString::fromUtf8(instance.isEmpty() ? name : name + '/' + instance);

    IppMessage request = NewRequest(IPP_OP_PRINT_JOB);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", name.constData());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                 title.toUtf8().constData());
    {
        cups_option_t* options = nullptr;
        const int count = JobOptions(name, instance, &options);
        const std::unique_ptr<cups_option_t, OptionsFree> freed(options, OptionsFree{count});
        cupsEncodeOptions2(request.get(), count, options, IPP_TAG_OPERATION);
        cupsEncodeOptions2(request.get(), count, options, IPP_TAG_JOB);
    }

    // The job and its document in one request, answered once the print
    // system holds them both.
    const QByteArray resource = QByteArrayLiteral("/printers/") + name;
    const IppReply reply = connection->send(request, resource.constData(), pdf);
    if (reply.outcome != IppReply::Outcome::Answered) {
        return Unanswered(server, reply);
    }
    if (Succeeded(reply.message)) {
        return {};
    }
    if (chosen && ippGetStatusCode(reply.message.get()) == IPP_STATUS_ERROR_NOT_FOUND) {
        return QStringLiteral(
                   "La stampante «%1» scelta come predefinita %2 non esiste: la busta "
                   "non è stata stampata. Scegliere una stampante che esista e "
                   "riprovare.")
            .arg(printer, chosen->madeIn);
    }
    return QStringLiteral("La stampante «%1» non ha accettato la busta: %2")
        .arg(printer, Reason(reply.message));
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

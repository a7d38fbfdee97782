#include "platform/PrintSystem.h"

#include <cups/cups.h>

#include <memory>
#include <new>

namespace zl::platform {

namespace {

// The paper the envelope is laid out for, whatever the printer's own; and no
// scaling, which would shift every line on a sheet of another size.
constexpr char kA4[] = "iso_a4_210x297mm";

struct ConnectionClose {
    void operator()(http_t* connection) const { httpClose(connection); }
};

struct DestinationFree {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};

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

QString SendJob(const QByteArray& pdf, const QString& jobTitle, QDeadlineTimer deadline)
{
    // libcups keeps its settings per thread: this one takes the print server
    // from the environment (CUPS_SERVER, then client.conf) afresh.
    cupsSetServer(nullptr);
    cupsSetPasswordCB2(RefusePasswordPrompt, nullptr);
    const QByteArray server = cupsServer();
    const int port = ippPort();

    // A connection of its own, so that a print system that does not answer is
    // told apart from one without a default printer.
    const int connectMs = static_cast<int>(qMax<qint64>(1, deadline.remainingTime()));
    const std::unique_ptr<http_t, ConnectionClose> connection(httpConnect2(
        server.constData(), port, nullptr, AF_UNSPEC, cupsEncryption(), 1, connectMs, nullptr));
    if (!connection) {
        return NotAnswering(SystemReason());
    }

    // Asked with no name, on this connection, the default is looked up in the
    // environment, lpoptions and the server alone: never on the network.
    const std::unique_ptr<cups_dest_t, DestinationFree> destination(
        cupsGetNamedDest(connection.get(), nullptr, nullptr));
    if (!destination) {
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
    const int job =
        cupsCreateJob(connection.get(), destination->name, title.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    const bool sent =
        job != 0 &&
        cupsStartDocument(connection.get(), destination->name, job, title.constData(),
                          CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(connection.get(), pdf.constData(), static_cast<size_t>(pdf.size())) ==
            HTTP_STATUS_CONTINUE &&
        cupsFinishDocument(connection.get(), destination->name) == IPP_STATUS_OK;
    if (!sent) {
        return QStringLiteral("La stampante \"%1\" non ha accettato la busta: %2")
            .arg(QString::fromUtf8(destination->name), SystemReason());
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

}  // namespace zl::platform

#include "DefaultPrinter.h"

#include "core/RuntimeError.h"

#include <cups/cups.h>

#include <memory>

namespace zl::platform {

namespace {

// The user waits meanwhile: the job runs on the interface's thread.
constexpr int kConnectTimeoutMs = 10000;

struct ConnectionClose {
    void operator()(http_t* connection) const { httpClose(connection); }
};

struct DestinationFree {
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
};

QString systemReason()
{
    return QString::fromUtf8(cupsLastErrorString());
}

RuntimeError printError(const QString& message)
{
    return RuntimeError(RuntimeError::Kind::Print, message);
}

}  // namespace

void PrintOnDefaultPrinter(const QByteArray& pdf, const QString& jobTitle)
{
    // A connection of its own, so that a print system that does not answer is
    // told apart from one without a default printer.
    const std::unique_ptr<http_t, ConnectionClose> connection(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                     kConnectTimeoutMs, nullptr));
    if (!connection) {
        throw printError(
            QStringLiteral("Il sistema di stampa non risponde: %1").arg(systemReason()));
    }

    const std::unique_ptr<cups_dest_t, DestinationFree> destination(
        cupsGetNamedDest(connection.get(), nullptr, nullptr));
    if (!destination) {
        const ipp_status_t status = cupsLastError();
        if (status != IPP_STATUS_OK && status != IPP_STATUS_ERROR_NOT_FOUND) {
            throw printError(
                QStringLiteral("Il sistema di stampa non ha indicato la stampante predefinita: %1")
                    .arg(systemReason()));
        }
        throw printError(
            QStringLiteral("Nessuna stampante predefinita: la busta non è stata stampata. "
                           "Scegliere una stampante predefinita e riprovare."));
    }

    // The destination's own options (those of the user's instance) first, as
    // lp does; the document is PDF, so the print system need not guess.
    int optionCount = 0;
    cups_option_t* options = nullptr;
    for (int i = 0; i < destination->num_options; ++i) {
        optionCount = cupsAddOption(destination->options[i].name, destination->options[i].value,
                                    optionCount, &options);
    }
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
        throw printError(QStringLiteral("La stampante \"%1\" non ha accettato la busta: %2")
                             .arg(QString::fromUtf8(destination->name), systemReason()));
    }
}

}  // namespace zl::platform

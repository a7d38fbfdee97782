#include "DefaultPrinter.h"

#include "PrintSystem.h"
#include "PrintSystemModule.h"
#include "core/RuntimeError.h"

#include <QThread>

#include <exception>
#include <utility>

namespace zl::printing {

namespace {

// Beyond the bound: loading the module, and the job's end once the print
// system's connection is cut at the deadline.
constexpr std::chrono::milliseconds kGrace = std::chrono::seconds(2);

// The job, on the worker thread: the error message, or empty.
QString SubmitJob(const QByteArray& pdf, const QString& title, QDeadlineTimer deadline)
{
    try {
        return LoadPrintSystem().submit(pdf, title, deadline);
    } catch (const RuntimeError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
}

}  // namespace

DefaultPrinter::DefaultPrinter(QObject* parent) : QObject(parent)
{
}

DefaultPrinter::~DefaultPrinter()
{
    waitForJob();
}

QString DefaultPrinter::waitForJob()
{
    if (m_worker == nullptr) {
        return {};
    }
    disconnect(m_worker, nullptr, this, nullptr);
    QThread* worker = std::exchange(m_worker, nullptr);
    if (!worker->wait(m_deadline + kGrace.count())) {
        // Not seen to happen, as the print system keeps to the deadline; a
        // thread still running cannot be deleted, so it is left to the
        // process's end with the outcome it shares.
        return QStringLiteral("La stampa in corso non è terminata in tempo.");
    }
    delete worker;
    return *m_outcome;
}

bool DefaultPrinter::print(const QByteArray& pdf, const QString& title)
{
    if (isBusy()) {
        return false;
    }
    m_deadline = QDeadlineTimer(kBound);
    m_outcome = std::make_shared<QString>();
    m_worker = QThread::create([pdf, title, deadline = m_deadline, outcome = m_outcome] {
        *outcome = SubmitJob(pdf, title, deadline);
    });
    m_worker->setObjectName(QStringLiteral("DefaultPrinter"));
    connect(m_worker, &QThread::finished, this, &DefaultPrinter::jobEnded);
    m_worker->start();
    return true;
}

void DefaultPrinter::jobEnded()
{
    // finished() comes from the worker just before its end.
    m_worker->wait();
    delete m_worker;
    m_worker = nullptr;
    const QString outcome = *m_outcome;
    Q_EMIT finished(outcome);
}

}  // namespace zl::printing

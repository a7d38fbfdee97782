#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QThread;

namespace zl::printing {

// The default printer of the print system, which takes finished PDF documents
// one at a time. A job goes on a thread of its own, so that the interface
// keeps going meanwhile, and waits on the print system for kBound at most in
// all: connection, default destination and job.
class DefaultPrinter : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kBound = std::chrono::seconds(10);

    explicit DefaultPrinter(QObject* parent = nullptr);
    // With a job in flight, waits for its end (see waitForJob), so that a
    // program that ends does not cut the job off halfway.
    ~DefaultPrinter() override;

    DefaultPrinter(const DefaultPrinter&) = delete;
    DefaultPrinter& operator=(const DefaultPrinter&) = delete;

    // Starts sending the document, unchanged, as one job on an A4 sheet,
    // to the default destination (see PrintSystem::submit); finished() tells
    // the outcome. Returns false, and does nothing, while a job is in flight.
    bool print(const QByteArray& pdf, const QString& title);

    // From a started print until finished() is emitted.
    bool isBusy() const { return m_worker != nullptr; }

    // Waits for the job in flight, within its bound, and gives what finished()
    // would have carried, which is then not emitted: for a program that ends,
    // whose event loop has stopped. Empty when no job was in flight.
    QString waitForJob();

Q_SIGNALS:
    // The job has ended: errorMessage is empty when the print system took it,
    // else the report of the failure (a missing print module included).
    // Emitted on this object's thread, when busy no longer.
    void finished(const QString& errorMessage);

private:
    void jobEnded();

    QThread* m_worker = nullptr;
    // Written by the worker, read once it has ended.
    std::shared_ptr<QString> m_outcome;
    QDeadlineTimer m_deadline;
};

}  // namespace zl::printing

/*
 * Polls the jobs folder every 20 ms until the deadline. Each new job-* file is offered once to a
 * matcher, whose first match ends the wait. WaitForJobOfBytes matches on the exact bytes.
 * WaitForJobCarrying reads the PDF words and keeps the single page that holds the word. The seen
 * set is taken by value, so the caller's set is left unchanged.
 */
#include "LandedJobs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <utility>

QString LandedJobsFolder()
{
    return qEnvironmentVariable("ZL_TEST_CUPS_JOBS");
}

std::optional<QString> WaitForLandedJob(const std::function<bool(const QString& path)>& matches,
                                        int timeoutMs, QSet<QString> seen)
{
    const QDir jobs(LandedJobsFolder());
    const QDeadlineTimer deadline(timeoutMs);
    // Because the check comes at the end of the loop, the folder is scanned at least once even
    // with a timeout of zero.
    do {
        // Only whole jobs carry this name: the backend renames each one once
        // written.
        for (const QString& name : jobs.entryList({QStringLiteral("job-*")}, QDir::Files)) {
            QString path = jobs.filePath(name);
            if (seen.contains(path)) {
                continue;
            }
            // A job is recorded before it is matched, so one that fails is not read again on later
            // passes.
            seen.insert(path);
            if (matches(path)) {
                return path;
            }
        }
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

bool WaitForJobOfBytes(const QByteArray& bytes, int timeoutMs)
{
    return WaitForLandedJob(
               [&bytes](const QString& path) {
                   QFile job(path);
                   return job.open(QIODevice::ReadOnly) && job.readAll() == bytes;
               },
               timeoutMs)
        .has_value();
}

std::optional<LandedPage> WaitForJobCarrying(const QString& word, int timeoutMs, QSet<QString> seen)
{
    std::optional<LandedPage> landed;
    WaitForLandedJob(
        [&](const QString& path) {
            // Only a one-page job that holds the word counts.
            std::vector<pdf::Page> pages = pdf::ReadWords(path);
            if (pages.size() != 1 ||
                std::none_of(pages[0].words.begin(), pages[0].words.end(),
                             [&word](const pdf::Word& found) { return found.text == word; })) {
                return false;
            }
            // The page is moved out in the matcher, while the pages that were read are still
            // alive.
            landed = LandedPage{path, std::move(pages[0])};
            return true;
        },
        timeoutMs, std::move(seen));
    return landed;
}

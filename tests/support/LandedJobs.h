#pragma once

#include "PdfReadback.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The jobs that the test rig's print system has landed: its backend saves
// each job's bytes, whole, as a file job-<id> in the folder that
// ZL_TEST_CUPS_JOBS names. Other tests print at the same time, so a test looks
// for its own job by what it carries.

// The folder the jobs land in; empty when the tests run without the rig.
QString LandedJobsFolder();

// The path of the first landed job that matches, looked for until the time
// is up, or nothing. Each job is offered to matches once; the paths in seen
// are passed over.
std::optional<QString> WaitForLandedJob(const std::function<bool(const QString& path)>& matches,
                                        int timeoutMs, QSet<QString> seen = {});

// Whether a job of exactly these bytes lands within the time.
bool WaitForJobOfBytes(const QByteArray& bytes, int timeoutMs);

// A landed job of one page, read back.
struct LandedPage {
    QString path;
    pdf::Page page;
};

// The landed one-page job that carries the word, other than those seen, read
// back; or nothing when none lands within the time.
std::optional<LandedPage> WaitForJobCarrying(const QString& word, int timeoutMs,
                                             QSet<QString> seen = {});

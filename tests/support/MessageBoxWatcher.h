#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Closes every modal message box that opens while it lives and keeps their
// titles and texts, so that a test can drive code that reports an error and
// then check what the report said. Watchers nest: the one made last takes the
// boxes while it lives, so that a fixture's watcher catches only what no test
// looked for, and no box is left open to hold a test for ever.
class MessageBoxWatcher : public QObject {
    Q_OBJECT

public:
    MessageBoxWatcher();
    ~MessageBoxWatcher() override;
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    const QStringList& texts() const { return m_texts; }
    const QStringList& titles() const { return m_titles; }
    int count() const { return static_cast<int>(m_texts.size()); }

private:
    void closeModal();

    MessageBoxWatcher* m_outer;
    QTimer m_timer;
    QStringList m_texts;
    QStringList m_titles;
};

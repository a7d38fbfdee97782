#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Closes every modal message box that opens while it lives and keeps their
// titles and texts, so that a test can drive code that reports an error and
// then check what the report said.
class MessageBoxWatcher : public QObject {
    Q_OBJECT

public:
    MessageBoxWatcher();

    const QStringList& texts() const { return m_texts; }
    const QStringList& titles() const { return m_titles; }
    int count() const { return static_cast<int>(m_texts.size()); }

private:
    void closeModal();

    QTimer m_timer;
    QStringList m_texts;
    QStringList m_titles;
};

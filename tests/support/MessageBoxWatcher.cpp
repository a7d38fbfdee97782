/*
 * Every 10 ms each watcher's timer looks at the active modal widget. Only the innermost watcher
 * records a QMessageBox's title and text and accepts it. Construction pushes this watcher onto a
 * chain linked through m_outer, and destruction pops it, so watchers must end in the reverse order
 * of their making.
 */
#include "MessageBoxWatcher.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

// The watcher that takes the boxes now.
MessageBoxWatcher* s_innermost = nullptr;

}  // namespace

MessageBoxWatcher::MessageBoxWatcher() : m_outer(std::exchange(s_innermost, this))
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxWatcher::closeModal);
    m_timer.start(10);
}

MessageBoxWatcher::~MessageBoxWatcher()
{
    s_innermost = m_outer;
}

void MessageBoxWatcher::closeModal()
{
    // Outer watchers stay idle while an inner one lives, so no box is counted twice.
    if (s_innermost != this) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        return;
    }
    m_titles.append(box->windowTitle());
    m_texts.append(box->text());
    box->accept();
}

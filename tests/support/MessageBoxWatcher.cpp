#include "MessageBoxWatcher.h"

#include <QApplication>
#include <QMessageBox>

MessageBoxWatcher::MessageBoxWatcher()
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxWatcher::closeModal);
    m_timer.start(10);
}

void MessageBoxWatcher::closeModal()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        return;
    }
    m_titles.append(box->windowTitle());
    m_texts.append(box->text());
    box->accept();
}

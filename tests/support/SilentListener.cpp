/*
 * Opens a loopback listening socket when constructed, recording its port, and closes it when
 * destroyed.
 */
#include "SilentListener.h"

#include "LoopbackListener.h"

#include <unistd.h>

SilentListener::SilentListener()
{
    m_socket = OpenLoopbackListener(m_port);
}

SilentListener::~SilentListener()
{
    if (m_socket >= 0) {
        ::close(m_socket);
    }
}

QString SilentListener::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

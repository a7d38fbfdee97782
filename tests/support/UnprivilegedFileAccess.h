#pragma once

#include <sys/fsuid.h>
#include <sys/types.h>

// While alive, the calling thread reaches files as the unprivileged user
// "nobody": a save that goes wrong cannot then put a file in the place of one
// of the machine's own, /dev/null say, when the tests run as root. Only this
// thread: the kernel keeps the file-system user per thread. A process that is
// not root keeps its own, which cannot write there either. The folders the
// thread must reach meanwhile have to be open to others.
class UnprivilegedFileAccess {
public:
    UnprivilegedFileAccess() : m_oldGroup(::setfsgid(kNobody)), m_oldUser(::setfsuid(kNobody)) {}
    ~UnprivilegedFileAccess()
    {
        ::setfsuid(static_cast<uid_t>(m_oldUser));
        ::setfsgid(static_cast<gid_t>(m_oldGroup));
    }
    UnprivilegedFileAccess(const UnprivilegedFileAccess&) = delete;
    UnprivilegedFileAccess& operator=(const UnprivilegedFileAccess&) = delete;

private:
    static constexpr unsigned kNobody = 65534;

    int m_oldGroup;
    int m_oldUser;
};

#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While alive, the process's own permission bits hold for it even when it runs
// as root: the capabilities that override them leave the effective set, and
// come back afterwards. Tests run as root in CI, where a read-only folder
// would otherwise stop nothing. Without those capabilities it does nothing.
class PermissionChecks {
public:
    PermissionChecks()
    {
        m_ok = ::syscall(SYS_capget, &m_header, m_saved) == 0;
        if (!m_ok) {
            return;
        }
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_ok = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~PermissionChecks()
    {
        if (m_ok) {
            ::syscall(SYS_capset, &m_header, m_saved);
        }
    }
    PermissionChecks(const PermissionChecks&) = delete;
    PermissionChecks& operator=(const PermissionChecks&) = delete;

    // False when the overriding capabilities could not be dropped.
    bool active() const { return m_ok || ::geteuid() != 0; }

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false;
};

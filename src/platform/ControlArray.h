#pragma once

#include "core/RuntimeError.h"

#include <QString>

#include <map>
#include <utility>

namespace zl::platform {

// Controls of one kind that share a name, each reached by its own index.
// Indexes need not be consecutive (the format buttons are 0, 4 and 8); an
// index with no member is a run-time error, as the old Windows runtime made it.
template <typename Control>
class ControlArray {
public:
    explicit ControlArray(QString name) : m_name(std::move(name)) {}

    void add(int index, Control* control) { m_members[index] = control; }

    Control* operator()(int index) const
    {
        const auto found = m_members.find(index);
        if (found == m_members.end()) {
            throw RuntimeError(
                RuntimeError::Kind::ControlArrayIndex,
                QStringLiteral("L'elemento %1 della matrice di controlli %2 non esiste.")
                    .arg(index)
                    .arg(m_name));
        }
        return found->second;
    }

    int count() const { return static_cast<int>(m_members.size()); }

    // Members in ascending index order.
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }

private:
    QString m_name;
    std::map<int, Control*> m_members;
};

}  // namespace zl::platform

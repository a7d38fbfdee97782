#pragma once

#include "platform/ControlArray.h"
#include "settings/CoordinateBoxes.h"
#include "settings/EnvelopeFormat.h"

#include <QString>
#include <QStringList>

#include <array>
#include <set>

// Twelve boxes without a window. Like the setup window's, they sit in a
// control array, so an index with no box is the same run-time error.
class TestCoordinateBoxes : public CoordinateBoxes {
public:
    explicit TestCoordinateBoxes(const QStringList& texts = {})
    {
        for (int index = 0; index < kCoordinateCount; ++index) {
            m_texts[static_cast<std::size_t>(index)] = texts.value(index);
            m_boxes.add(index, &m_texts[static_cast<std::size_t>(index)]);
        }
    }

    int count() const override { return m_boxes.count(); }
    QString text(int index) const override
    {
        m_read.insert(index);
        return *m_boxes(index);
    }
    void setText(int index, const QString& text) override { *m_boxes(index) = text; }

    QStringList texts() const { return {m_texts.begin(), m_texts.end()}; }
    // The indexes whose text was asked for.
    const std::set<int>& read() const { return m_read; }

private:
    std::array<QString, kCoordinateCount> m_texts;
    platform::ControlArray<QString> m_boxes{QStringLiteral("Text1")};
    mutable std::set<int> m_read;
};

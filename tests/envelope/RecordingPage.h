#pragma once

#include "platform/PrinterPage.h"
#include "platform/RuntimeError.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

// A printer page that records what a print job does with it and measures
// texts by a table, so that a layout can be checked to the last digit.
class RecordingPage : public platform::PrinterPage {
public:
    struct PrintedLine {
        QString text;
        float x;
        float y;
        float points;

        bool operator==(const PrintedLine&) const = default;
    };

    // A text's width at a font size; texts not in the table measure 1 mm per
    // character at 10 points, in proportion to the size.
    void setWidth(float points, const QString& text, float width)
    {
        m_widths[{points, text}] = width;
    }

    // Makes the operation of that name (as in calls()) throw a print error.
    void failAt(const QString& operation) { m_failAt = operation; }

    // Every operation in order: "unit", "orientation", "paper", "font Arial",
    // "size 8", "width <text>", "x", "y", "print <text>", "end".
    const QStringList& calls() const { return m_calls; }
    const std::vector<PrintedLine>& printed() const { return m_printed; }
    int documentsEnded() const { return m_documentsEnded; }

    void setUnit(Unit) override { record(QStringLiteral("unit")); }
    void setOrientation(Orientation) override { record(QStringLiteral("orientation")); }
    void setPaper(Paper) override { record(QStringLiteral("paper")); }
    void setFontName(const QString& name) override
    {
        record(QStringLiteral("font ") + name);
        m_fontName = name;
    }
    void setFontSize(float points) override
    {
        record(QStringLiteral("size %1").arg(points));
        m_points = points;
    }
    float textWidth(const QString& text) override
    {
        record(QStringLiteral("width ") + text);
        // A job that measures before setting a size gets a width no layout
        // check accepts.
        if (std::isnan(m_points) || m_fontName.isEmpty()) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        const auto found = m_widths.find({m_points, text});
        if (found != m_widths.end()) {
            return found->second;
        }
        return static_cast<float>(text.size()) * m_points / 10;
    }
    void setCurrentX(float x) override
    {
        record(QStringLiteral("x"));
        m_x = x;
    }
    void setCurrentY(float y) override
    {
        record(QStringLiteral("y"));
        m_y = y;
    }
    void printLine(const QString& text) override
    {
        record(QStringLiteral("print ") + text);
        m_printed.push_back({text, m_x, m_y, m_points});
    }
    void endDocument() override
    {
        record(QStringLiteral("end"));
        ++m_documentsEnded;
    }

private:
    void record(const QString& call)
    {
        if (!m_failAt.isEmpty() && call.startsWith(m_failAt)) {
            throw platform::RuntimeError(platform::RuntimeError::Kind::Print,
                                         QStringLiteral("printer failed at ") + call);
        }
        m_calls.append(call);
    }

    std::map<std::pair<float, QString>, float> m_widths;
    QString m_failAt;
    QStringList m_calls;
    std::vector<PrintedLine> m_printed;
    int m_documentsEnded = 0;
    QString m_fontName;
    float m_points = std::numeric_limits<float>::quiet_NaN();
    float m_x = 0;
    float m_y = 0;
};

#pragma once

#include <QString>

// A view of the coordinate table: the texts of the setup window's twelve
// boxes, reached by index. The window implements it over its boxes; tests
// implement it over a plain list. An index with no box is the run-time error
// of a control array (platform::RuntimeError, Kind::ControlArrayIndex).
class CoordinateBoxes {
public:
    virtual ~CoordinateBoxes() = default;

    virtual int count() const = 0;
    virtual QString text(int index) const = 0;
    virtual void setText(int index, const QString& text) = 0;
};

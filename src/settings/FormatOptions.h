#pragma once

// A view of the setup window's three option buttons, by their indexes 0, 4
// and 8 (see EnvelopeFormat).
class FormatOptions {
public:
    virtual ~FormatOptions() = default;

    virtual bool isSelected(int index) const = 0;
};

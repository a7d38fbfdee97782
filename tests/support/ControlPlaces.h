#pragma once

#include <QWidget>

#include <initializer_list>

// A control of a window's design, by object name, at its rectangle in twips.
struct ControlPlace {
    const char* name = nullptr;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A label that grows from its top-left corner to hold its text.
struct ControlCorner {
    const char* name = nullptr;
    int left = 0;
    int top = 0;
};

// Checks that each control stands at its place, converted to pixels as the
// program converts it.
void expectControlsAt(const QWidget& window, std::initializer_list<ControlPlace> places);
void expectCornersAt(const QWidget& window, std::initializer_list<ControlCorner> corners);

/*
 * Compares widgets with their design places in twips. Each place is converted with the program's
 * own TwipsToPixels, so the expected pixels round the same way as the window's. findControl
 * reports a missing name as a failure and returns null, so the loops skip that control and go on
 * to the others.
 */
#include "ControlPlaces.h"

#include "platform/Twips.h"

#include <gtest/gtest.h>

namespace {

const QWidget* findControl(const QWidget& window, const char* name)
{
    const auto* control = window.findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

}  // namespace

void expectControlsAt(const QWidget& window, std::initializer_list<ControlPlace> places)
{
    for (const ControlPlace& place : places) {
        if (const QWidget* control = findControl(window, place.name)) {
            EXPECT_EQ(control->geometry(),
                      zl::platform::TwipsToPixels(place.left, place.top, place.width, place.height))
                << place.name;
        }
    }
}

void expectCornersAt(const QWidget& window, std::initializer_list<ControlCorner> corners)
{
    for (const ControlCorner& corner : corners) {
        if (const QWidget* control = findControl(window, corner.name)) {
            // Only the top-left corner is checked, because these labels size themselves to their
            // text.
            EXPECT_EQ(control->pos(), zl::platform::TwipsToPixels(QPoint(corner.left, corner.top)))
                << corner.name;
        }
    }
}

#include <QApplication>

#include <gtest/gtest.h>

// Widget tests need a QApplication; listing the tests (which CMake does at
// build time, without the tests' environment) must not open a display.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}

#pragma once

#include <QApplication>

namespace zl {

// The program's application object. A run-time error that no handler traps
// ends up here: it is reported and the program ends, as the old Windows
// runtime's default handling of an unhandled error did.
class ZelvoApplication : public QApplication {
    Q_OBJECT

public:
    ZelvoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace zl

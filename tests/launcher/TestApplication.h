#pragma once
// The one application object of a launcher test program (its test files share it).
#include <QApplication>

namespace kin::test {

inline QApplication& app() {
    static int argc = 1;
    static char arg0[] = "test";
    static char* argv[] = {arg0, nullptr};
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// First base of the fixtures, so the application exists before their widgets.
struct WithApplication {
    WithApplication() { app(); }
};

}  // namespace kin::test

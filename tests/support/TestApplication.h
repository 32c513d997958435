// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one application object of a test program, shared by all its test files. It is made when a
// test first needs it and never destroyed: destroying it among the exit handlers races Qt's own
// global objects.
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

// A test suite of real windows: the application exists before its first test.
template <class Base>
class ApplicationSuite : public Base {
protected:
    static void SetUpTestSuite() { app(); }
};

}  // namespace kin::test

#pragma once
// A test suite of real windows: one application object for the whole suite, made before its first
// test and deleted after its last.
#include <QApplication>

namespace kin::test {

template <class Base>
class ApplicationSuite : public Base {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char arg0[] = "test";
        static char* argv[] = {arg0, nullptr};
        app_ = new QApplication(argc, argv);
    }
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
    }

private:
    static inline QApplication* app_ = nullptr;
};

}  // namespace kin::test

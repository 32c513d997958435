#include "SingleInstanceGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHostInfo>
#include <QSysInfo>
#include <gtest/gtest.h>

#include "RuntimeFolder.h"

namespace {

int argc = 1;
char arg0[] = "test";
char* argv[] = {arg0, nullptr};

QCoreApplication& app() {
    static QCoreApplication a(argc, argv);
    return a;
}

void processEventsFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(SingleInstanceGuard, SecondCopyHandsItsCaptionToTheFirst) {
    app();
    kin::test::RuntimeFolder rt;
    kin::SingleInstanceGuard first(QStringLiteral("kin-test-a"));
    QString gotClass, gotCaption;
    first.onActivate = [&](const QString& c, const QString& t) { gotClass = c; gotCaption = t; };
    ASSERT_TRUE(first.check("QMainWindow", "Gas"));
    EXPECT_TRUE(first.check("QMainWindow", "Sòlid")) << "the running copy passes its own later loads";

    kin::SingleInstanceGuard second(QStringLiteral("kin-test-a"));
    EXPECT_FALSE(second.check("QMainWindow", "Líquid"));
    processEventsFor(300);
    EXPECT_EQ(gotClass, "QMainWindow");
    EXPECT_EQ(gotCaption, "Líquid");
}

TEST(SingleInstanceGuard, StaleLockOfACrashedCopyIsTakenOver) {
    app();
    kin::test::RuntimeFolder rt;
    // A lock written by a process that no longer exists, and the socket file it left.
    QFile lock(QDir(rt.path()).filePath("kin-test-b.lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("999999\nKinetra3\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    kin::SingleInstanceGuard guard(QStringLiteral("kin-test-b"));
    EXPECT_TRUE(guard.check("QMainWindow", "Gas"));
}

TEST(WindowClassName, ClassOfTheToolkitCutTo80) {
    QObject o;
    EXPECT_EQ(kin::windowClassName(o), "QObject");
}

}  // namespace

// Where the resource files are found and where new documents go.
#include "DocumentPlaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DocumentPlaces, ResourceFolderBesideTheWorkingFolderElseTheProgramsFolder) {
    QTemporaryDir launcher;
    const QString program = "/opt/partilab/Arxius_simulets";
    EXPECT_EQ(kin::chooseResourceFolder(launcher.path() + "/", program), program) << "started from elsewhere";
    QDir(launcher.path()).mkdir("Arxius_simulets");
    EXPECT_EQ(kin::chooseResourceFolder(launcher.path() + "/", program), launcher.path() + "/Arxius_simulets");
    // A file of that name is not the folder.
    QTemporaryDir other;
    QFile f(other.path() + "/Arxius_simulets");
    f.open(QIODevice::WriteOnly);
    f.close();
    EXPECT_EQ(kin::chooseResourceFolder(other.path() + "/", program), program);
}

TEST(DocumentPlaces, NewDocumentNames) {
    const QDateTime when(QDate(2026, 12, 21), QTime(10, 15, 42));
    EXPECT_EQ(kin::newDocumentName("Fitxa Gas", when, 1, "odt"), "Fitxa Gas 2026-12-21 10.15.odt");
    EXPECT_EQ(kin::newDocumentName("Gràfica PT", when, 3, "xlsx"), "Gràfica PT 2026-12-21 10.15 (3).xlsx");
}

TEST(DocumentPlaces, NeverOverwritesAndLeavesNothingBehindAFailedWrite) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/Kinetra3";
    const auto writeText = [](const QByteArray& text) {
        return [text](const QString& temp) {
            QFile f(temp);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
        };
    };
    const QString first = kin::saveNewDocument(folder, "Fitxa Sòlid", "odt", writeText("one"));
    const QString second = kin::saveNewDocument(folder, "Fitxa Sòlid", "odt", writeText("two"));
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), "one");
    EXPECT_EQ(b.readAll(), "two");

    EXPECT_TRUE(kin::saveNewDocument(folder, "Fitxa Sòlid", "odt", [](const QString&) { return false; }).isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << "a failed write leaves no file";
}

}  // namespace

// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the resource files are found and where new documents go.
#include "DocumentPlaces.h"

#include <sys/stat.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ChartWorkbook.h"
#include "DocumentTestSupport.h"
#include "WorksheetHeading.h"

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

TEST(DocumentPlaces, PupilDocumentsTakeTheModeTheUmaskGives) {
    kin::test::ResourceFolder resources;
    ASSERT_TRUE(kin::test::writeZip(resources.path("InformFitxa.odt"), kin::test::worksheetPackage()));
    const std::string table = "Dades Pressió-Volum a Temperatura constant\r\n  P (Pa)  \tV (cm3)\r\n 8400\t 300\r\n";
    // Each writer the commands use: the worksheet's package rewrite and the workbook writer.
    const std::pair<const char*, std::function<bool(const QString&)>> writers[] = {
        {"worksheet",
         [&](const QString& temp) {
             return kin::writeWorksheetWithHeading(resources.path("InformFitxa.odt"), temp, "Kinetra. Gas.");
         }},
        {"workbook", [&](const QString& temp) { return kin::writeChartWorkbook(temp, table, kin::ChartKind::PressureVolume); }},
    };
    const std::pair<mode_t, QFile::Permissions> masks[] = {
        {022, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther},
        {027, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup},
        {077, QFile::ReadOwner | QFile::WriteOwner},
    };
    QTemporaryDir dir;
    for (const auto& [name, write] : writers) {
        for (const auto& [mask, expected] : masks) {
            const mode_t saved = ::umask(mask);
            const QString path = kin::saveNewDocument(dir.path() + "/Kinetra3", "Doc", "bin", write);
            ::umask(saved);
            ASSERT_FALSE(path.isEmpty()) << name;
            // Owner, group and others only: QFile also reports the owner's bits as the user's.
            const QFile::Permissions shown = QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
            EXPECT_EQ(shown, expected) << name << " under umask " << std::oct << mask;
        }
    }
}

}  // namespace

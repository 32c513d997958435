// The desktop services as the simulator uses them, with stand-ins for the desktop's programs.
#include "QtDocumentServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>

#include "DocumentTestSupport.h"

namespace {

using namespace kin::test;

// A PATH holding only an xdg-open and an xdg-mime that knows a program for PDF only.
class FakeDesktop {
public:
    explicit FakeDesktop(bool withOpener = true) : savedPath_(qgetenv("PATH")) {
        if (withOpener) script("xdg-open", "#!/bin/sh\nexit 0\n");
        script("xdg-mime", "#!/bin/sh\n[ \"$3\" = application/pdf ] && echo evince.desktop\nexit 0\n");
        qputenv("PATH", dir_.path().toLocal8Bit());
    }
    ~FakeDesktop() { qputenv("PATH", savedPath_); }
    QString file(const QString& name, const QByteArray& content) const {
        const QString p = QDir(dir_.path()).filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return p;
    }

private:
    void script(const char* name, const QByteArray& text) {
        QFile f(QDir(dir_.path()).filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(text);
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QTemporaryDir dir_;
    QByteArray savedPath_;
};

}  // namespace

// Stands where the desktop's opener would receive the file (the test platform has none).
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

namespace {

TEST(QtDocumentServices, OpensOnlyWhatExistsAndHasAProgram) {
    app();
    OpenedUrls opener;
    QDesktopServices::setUrlHandler("file", &opener, "open");
    kin::QtDocumentServices services;
    {
        FakeDesktop desktop(false);
        EXPECT_FALSE(services.openWithDesktop(desktop.file("T_Kinetra.pdf", "%PDF-1.4\n"))) << "no opener on this desktop";
    }
    FakeDesktop desktop;
    EXPECT_FALSE(services.openWithDesktop(QDir(QDir::tempPath()).filePath("no-such-file.pdf")));
    EXPECT_FALSE(services.openWithDesktop(desktop.file("Dades.txt", "notes\n"))) << "no program for the type";
    EXPECT_TRUE(opener.urls.isEmpty()) << "the opener was never asked for those";

    const QString pdf = desktop.file("P_KinetraL.pdf", "%PDF-1.4\n");
    EXPECT_TRUE(services.openWithDesktop(pdf));
    EXPECT_EQ(opener.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});
    QDesktopServices::unsetUrlHandler("file");
}

TEST(QtDocumentServices, ClipboardHoldsExactlyTheText) {
    app();
    kin::QtDocumentServices services;
    const QString table = " 8400\t 300\r\n 11200\t 400\r\n";
    ASSERT_TRUE(services.putOnClipboard(table));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), table);
    ASSERT_TRUE(services.putOnClipboard(""));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

}  // namespace

#include "QtDocumentServicesTest.moc"

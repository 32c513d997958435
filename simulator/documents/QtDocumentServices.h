#pragma once
// The document services of our desktop: xdg-open through QDesktopServices, the application
// clipboard, a QMessageBox.
#include "DocumentServices.h"

namespace kin {

class QtDocumentServices : public DocumentServices {
public:
    bool openWithDesktop(const QString& path) override;
    bool putOnClipboard(const QString& text) override;
    void showFailure(QWidget* owner) override;
};

// True when the desktop names a default program for the file's type or one of its parent types
// (asked of xdg-mime, with an argument list). Without xdg-mime the question stays open: true.
bool desktopHasProgramFor(const QString& path);

}  // namespace kin

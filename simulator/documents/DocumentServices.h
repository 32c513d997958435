#pragma once
// The outside services the document commands use: the desktop's programs, the clipboard and the
// failure message. The simulator uses the Qt implementation; tests use a fake.
#include <QString>

class QWidget;

namespace kin {

inline constexpr const char* kFailureMessage = "El procés requerit ha fallat";
inline constexpr const char* kProgramTitle = "Kinetra3";

class DocumentServices {
public:
    virtual ~DocumentServices() = default;
    // Opens an existing file with the desktop's program for its type; false when that cannot be.
    virtual bool openWithDesktop(const QString& path) = 0;
    // Empties the clipboard, then puts `text` on it as plain text; false when refused.
    virtual bool putOnClipboard(const QString& text) = 0;
    // The one failure message: modal over `owner`, with an OK button.
    virtual void showFailure(QWidget* owner) = 0;
};

}  // namespace kin

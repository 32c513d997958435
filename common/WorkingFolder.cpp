#include "WorkingFolder.h"

#include <QDir>

namespace kin {

QString workingFolder() {
    QString dir = QDir::currentPath();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

}  // namespace kin

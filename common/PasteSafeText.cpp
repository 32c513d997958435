#include "PasteSafeText.h"

#include <QMimeData>

namespace kin {

bool pasteCanRead(const QMimeData* source) { return source != nullptr && !source->formats().isEmpty(); }

}  // namespace kin

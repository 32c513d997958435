// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The date the built documents carry. A reproducible build gives it as SOURCE_DATE_EPOCH (the
// commit's time); without it the writers keep their own clock's.
#include <optional>

#include <QDateTime>
#include <QString>

namespace res {

std::optional<QDateTime> buildDate();

// Puts the build's date, when there is one, in place of the creation date the PDF writer took
// from the clock (the same number of bytes, so the file's cross-reference table still holds).
void stampPdfDate(const QString& path);

}  // namespace res

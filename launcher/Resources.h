// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The resource folder `Arxius_simulets` beside the launcher, and the pictures the windows take
// from it. A missing picture gives a null pixmap: the windows then show their plain colour.
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

namespace kin::launcher {

// The launcher's own folder: relative resource paths are resolved against it.
QString launcherFolder();

inline const QString kSimulatorPath = QStringLiteral("Arxius_simulets/Kinetra3");
inline const QString kBackgroundPicture = QStringLiteral("Arxius_simulets/Fons.jpg");
inline const QString kIconPicture = QStringLiteral("Arxius_simulets/Partilab.png");
inline const QString kHandPicture = QStringLiteral("Arxius_simulets/Ma.png");

QPixmap loadPicture(const QString& folder, const QString& relativePath);
// A picture kept for the whole run (the window's texture): an opaque one (the photographs are) is
// kept at three bytes a pixel, which draws the same pixels as four in three quarters of the
// memory. Null when it is missing.
QImage loadCompactPicture(const QString& path);
// Where the hand of kHandPicture points: the tip of its finger, which points left.
inline constexpr QPoint kHandFingertip{1, 11};
// The pointing hand of the subtitle, hot spot at the fingertip; the toolkit's hand without it.
QCursor handCursor(const QString& folder);

// Draws a picture made for 96 dots per inch from the top left corner, at its size in twips, or
// larger where it must cover an area (its proportions kept, the overhang cut at the right or bottom).
void drawPicture(class QPainter& painter, const QImage& picture, double twipsPerPixel, QSize cover = {});

}  // namespace kin::launcher

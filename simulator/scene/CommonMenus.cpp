// SPDX-FileCopyrightText: 2026 The Partilab and Kinetra3 authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonMenus.h"

#include <QMenuBar>

namespace kin {

QAction* addItem(QMenu* menu, const char* objectName, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(objectName));
    return a;
}

QMenu* addSubmenu(QMenu* menu, const char* objectName, const char* caption) {
    QMenu* sub = menu->addMenu(QString::fromUtf8(caption));
    sub->setObjectName(QString::fromLatin1(objectName));
    sub->menuAction()->setObjectName(QString::fromLatin1(objectName));
    return sub;
}

QMenu* addMenu(QMainWindow& window, const char* objectName, const char* caption) {
    QMenu* m = window.menuBar()->addMenu(QString::fromUtf8(caption));
    m->setObjectName(QString::fromLatin1(objectName));
    m->menuAction()->setObjectName(QString::fromLatin1(objectName));
    return m;
}

QMenu* addFileMenu(QMainWindow& window, SceneKind kind) {
    QMenu* m = addMenu(window, "mnuArxiu", "&Arxiu");
    addItem(m, "ArxiuText", "Document de text");
    if (kind == SceneKind::Gas) {
        addItem(m, "ArxiuExcelPV", "Excel (gràfica PV)");
        addItem(m, "ArxiuExcelPT", "Excel (gràfica PT)");
    }
    QMenu* report = addSubmenu(m, "ArxiuInformE", "Elaboració d'informe (Word)");
    addItem(report, "ArxiuInformExem", "Exemple");
    addItem(report, "ArxiuInformFitxa", "Fitxa per emplenar");
    if (kind != SceneKind::Solid) addItem(m, "ArxiuSolid", "L'estat sòlid");
    if (kind != SceneKind::Liquid) addItem(m, "ArxiuLiquid", "L'estat líquid");
    if (kind != SceneKind::Gas) addItem(m, "ArxiuGas", "L'estat gasós");
    addItem(m, "ArxiuSortir", "Sortir");
    return m;
}

QMenu* addWindowMenu(QMainWindow& window, SceneKind kind) {
    QMenu* m = addMenu(window, kind == SceneKind::Solid ? "mnuFinestres" : "mnuFinestra", "&Finestra");
    addItem(m, "FinPre", "Presentació");
    addItem(m, "FinTeo", "Introducció teòrica");
    addItem(m, "FinProp", "Propostes de treball");
    addItem(m, "FinGuia", "Guia didàctica");
    return m;
}

QAction* addHelpCommand(QMainWindow& window) {
    QAction* a = window.menuBar()->addAction(QStringLiteral("A&juda"));
    a->setObjectName(QStringLiteral("mnuAjuda"));
    return a;
}

QAction* findAction(const QWidget& window, const char* objectName) {
    return window.findChild<QAction*>(QString::fromLatin1(objectName));
}

}  // namespace kin

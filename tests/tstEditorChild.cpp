// SPDX-License-Identifier: MIT
// An editor that makes one edit and then runs until it is killed: the
// process tst_scenefiles kills to show what autosave keeps of its work.
//   tstEditorChild APPNAME MODULE [SCENE]
// With a scene, it opens it and ticks Blinking of its object Score; without
// one, it adds an object to the untitled scene. It runs with the settings
// and data folders of the test mode of the test run named APPNAME, and prints
// "edited" once the edit is made.
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "tsScene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setOrganizationName(QStringLiteral("kroverlay-tests"));
    const QStringList args = QApplication::arguments();
    if (args.size() < 3)
        return 2;
    QApplication::setApplicationName(args.at(1));
    ModuleLoader module;
    QString error;
    if (!module.load(args.at(2), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    EditorWindow window(module);
    if (args.size() > 3) {
        if (!window.openScene(args.at(3), &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        window.select(window.scene()->indexOfObject(window.scene()->findObject("Score")));
        window.panel()->findChild<QAbstractButton*>(QStringLiteral("BlinkingCheckBox"))->click();
    } else {
        auto* add = window.findChild<QMenu*>(QStringLiteral("menuAddObject"));
        emit add->aboutToShow();
        add->actions().value(0)->trigger();
    }
    window.show();
    std::printf("edited\n");
    std::fflush(stdout);
    return QApplication::exec();
}

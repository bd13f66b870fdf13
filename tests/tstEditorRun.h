// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// overlay-editor run as a separate process, to its end.
struct tstEditorRun
{
    enum Display {
        Offscreen, // the offscreen platform chosen for it
        None,      // as on a build machine: no display, no platform chosen
    };

    int status = -1; // -1 when it crashed or did not end
    QString out;
    QString err;

    // program defaults to the built editor; another (such as unshare) may
    // run it, with the editor among the arguments.
    static tstEditorRun run(const QStringList& arguments, Display display = Offscreen,
                            const QString& program = QStringLiteral(KROVERLAY_EDITOR_PATH),
                            const QString& workingDirectory = QString())
    {
        QProcess editor;
        editor.setWorkingDirectory(workingDirectory);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (display == Offscreen) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
                env.remove(QLatin1String(name));
        }
        editor.setProcessEnvironment(env);
        editor.start(program, arguments);
        tstEditorRun result;
        if (!editor.waitForFinished(120000))
            return result;
        result.status = editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
        result.out = QString::fromLocal8Bit(editor.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(editor.readAllStandardError());
        return result;
    }
};

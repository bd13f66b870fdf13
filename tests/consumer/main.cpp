// SPDX-License-Identifier: MIT
// A host of its own, built against an installed tshost alone: it loads the
// kroverlay module from the host's views folder, resolves the module's entry
// points by the names and types its installed header gives, and opens the
// panel of every object of the scene that the module has one for. Prints
// how many; fails when the module does not load or makes no panel.
#include "krEntryPoints.h"
#include "tessoraWindow.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QTextStream>

#include <memory>

namespace {

int fail(const QString& message)
{
    QTextStream(stderr) << "consumer: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return fail(QStringLiteral("usage: consumer SCENE"));

    QLibrary library(QDir(QStringLiteral(TSHOST_VIEWS_DIR)).filePath(QStringLiteral("libkroverlay.so")));
    if (!library.load())
        return fail(library.errorString());
    const auto initialize = reinterpret_cast<krEntryPoints::LoaderCall>(library.resolve(krEntryPoints::initializeName));
    const auto shutdown = reinterpret_cast<krEntryPoints::LoaderCall>(library.resolve(krEntryPoints::shutdownName));
    const auto create = reinterpret_cast<krEntryPoints::CreateView>(library.resolve(krEntryPoints::createName));
    if (!initialize || !shutdown || !create)
        return fail(QStringLiteral("%1 lacks an entry point").arg(library.fileName()));
    initialize();

    int panels = 0;
    {
        tsScene scene;
        QString error;
        if (!scene.loadFile(QString::fromLocal8Bit(argv[1]), &error))
            return fail(error);
        tessoraWindow window;
        tsToolBasedEditor editor(&scene);
        for (int i = 0; i < scene.getNumObjects(); ++i) {
            tsObject* object = scene.getObject(i);
            const std::unique_ptr<tsCustomView> panel(create(object->getClassInfo(), &window, &editor));
            if (!panel)
                continue; // a class the module has no panel for
            panel->update(object, nullptr);
            if (panel->getWidgetList().count() == 0)
                return fail(QStringLiteral("the panel of %1 binds no widget").arg(QLatin1String(object->getName())));
            ++panels;
        }
    }
    // Every panel is gone before the module is: their code lies in it.
    shutdown();
    library.unload();
    if (panels == 0)
        return fail(QStringLiteral("the module made no panel"));
    QTextStream(stdout) << panels << " panels\n";
    return 0;
}

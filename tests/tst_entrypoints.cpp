// SPDX-License-Identifier: MIT
// The module as a host loads it: by file name, three C entry points, nothing else.
#include "guBase.h"
#include "tessoraWindow.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QLibrary>
#include <QProcess>
#include <QTest>

#include <memory>

using LoaderCall = int (*)();
using Factory = tsCustomView* (*)(guBase*, tessoraWindow*, tsToolBasedEditor*);

class tst_entrypoints : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initializeAndShutdownAlwaysReturnOne();
    void exportsOnlyTheEntryPoints();
    void factory_data();
    void factory();
    void nullClassGivesNull();
    void takesTheClassOfAnObject();

private:
    // Kept loaded to the end of the process, so that leak reports can name
    // the module's frames.
    QLibrary* module = nullptr;
    LoaderCall initialize = nullptr;
    LoaderCall shutdown = nullptr;
    Factory create = nullptr;
};

void tst_entrypoints::initTestCase()
{
    module = new QLibrary(QStringLiteral(KROVERLAY_MODULE_PATH), this);
    QVERIFY2(module->load(), qPrintable(module->errorString()));
    initialize = reinterpret_cast<LoaderCall>(module->resolve("initialize_tsCustomViewLoader_kroverlay"));
    shutdown = reinterpret_cast<LoaderCall>(module->resolve("shutdown_tsCustomViewLoader_kroverlay"));
    create = reinterpret_cast<Factory>(module->resolve("create_tsCustomView_kroverlay"));
    QVERIFY(initialize && shutdown && create);
}

void tst_entrypoints::initializeAndShutdownAlwaysReturnOne()
{
    QCOMPARE(shutdown(), 1); // before any initialise
    for (int i = 0; i < 3; ++i)
        QCOMPARE(initialize(), 1);
    QCOMPARE(shutdown(), 1);
    QCOMPARE(shutdown(), 1);
    QCOMPARE(initialize(), 1);
}

void tst_entrypoints::exportsOnlyTheEntryPoints()
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), { QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(KROVERLAY_MODULE_PATH) });
    if (!nm.waitForFinished() || nm.exitCode() != 0)
        QSKIP("nm is not available");
    QStringList names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3)
            names << QString::fromLatin1(fields[2]);
    }
    names.sort();
    QCOMPARE(names, QStringList({ QStringLiteral("create_tsCustomView_kroverlay"),
                                  QStringLiteral("initialize_tsCustomViewLoader_kroverlay"),
                                  QStringLiteral("shutdown_tsCustomViewLoader_kroverlay") }));
}

void tst_entrypoints::factory_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("panel");

    QTest::newRow("image") << QByteArray("Overlay2DImage") << QByteArray("krOverlay2DImageImpl");
    QTest::newRow("line strip") << QByteArray("Overlay2DLineStrip") << QByteArray("krOverlay2DLineStripImpl");
    QTest::newRow("text") << QByteArray("Overlay2DText") << QByteArray("krOverlay2DTextImpl");
    QTest::newRow("point to point") << QByteArray("OverlayPointToPoint") << QByteArray("krOverlayPointToPointImpl");
    QTest::newRow("one letter more") << QByteArray("Overlay2DTextX") << QByteArray();
    QTest::newRow("one letter less") << QByteArray("Overlay2DTex") << QByteArray();
    QTest::newRow("other case") << QByteArray("overlay2dtext") << QByteArray();
    QTest::newRow("runtime prefix") << QByteArray("krOverlay2DText") << QByteArray();
    QTest::newRow("trailing blank") << QByteArray("OverlayPointToPoint ") << QByteArray();
    QTest::newRow("other class") << QByteArray("Transform") << QByteArray();
    QTest::newRow("empty") << QByteArray("") << QByteArray();
}

void tst_entrypoints::factory()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, panel);

    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor(&scene);
    guBase classInfo(name.constData());
    std::unique_ptr<tsCustomView> view(create(&classInfo, &window, &editor));
    if (panel.isEmpty()) {
        QVERIFY(!view);
        QVERIFY(!window.getBannerColors()[0].isValid()); // nothing was constructed
        return;
    }
    QVERIFY(view);
    QCOMPARE(QByteArray(view->metaObject()->className()), panel);
    QCOMPARE(QByteArray(view->metaObject()->superClass()->className()), QByteArray("tsCustomView"));
    QCOMPARE(view->getMainWindow(), &window);
    QCOMPARE(view->getEditor(), &editor);
    QVERIFY(!view->getObject());
}

void tst_entrypoints::nullClassGivesNull()
{
    tessoraWindow window;
    QVERIFY(!create(nullptr, &window, nullptr));
    guBase nameless(nullptr);
    QVERIFY(!create(&nameless, &window, nullptr));
}

void tst_entrypoints::takesTheClassOfAnObject()
{
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(R"({ "objects": [ { "class": "Overlay2DText", "name": "T" } ] })", &error));
    tessoraWindow window;
    tsToolBasedEditor editor(&scene);
    std::unique_ptr<tsCustomView> view(create(scene.findObject("T")->getClassInfo(), &window, &editor));
    QVERIFY(view);
    view->update(scene.findObject("T"), nullptr);
    QCOMPARE(view->getObject(), scene.findObject("T"));
    std::unique_ptr<tsCustomView> fromClass(create(scene.findClass("OverlayPointToPoint"), &window, &editor));
    QVERIFY(fromClass);
}

QTEST_MAIN(tst_entrypoints)
#include "tst_entrypoints.moc"

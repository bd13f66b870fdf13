// SPDX-License-Identifier: MIT
// overlay-editor end to end: a scene opened, edited through each panel,
// saved and read back; the program's error paths, screenshots and language.
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "krOverlay2DTextForm.h"
#include "tsCheckBox.h"
#include "tsGenericView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsSingleRef.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

namespace {

// Kept loaded to the end of the process, so that leak reports can name
// the module's frames.
const ModuleLoader& module()
{
    static ModuleLoader* loader = [] {
        auto* l = new ModuleLoader;
        QString error;
        if (!l->load(QStringLiteral(KROVERLAY_MODULE_PATH), &error))
            qFatal("%s", qPrintable(error));
        return l;
    }();
    return *loader;
}

QByteArray valueText(const tsScene& scene, const char* object, const char* call, int index = 0)
{
    guString text;
    return QByteArray(scene.findObject(object)->findProperty(call)->getPropVal(index)->getValue(text));
}

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run runEditor(const QStringList& arguments)
{
    QProcess editor;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(KROVERLAY_EDITOR_PATH), arguments);
    Run run;
    if (!editor.waitForFinished(120000))
        return run;
    run.status = editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
    run.out = QString::fromLocal8Bit(editor.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(editor.readAllStandardError());
    return run;
}

} // namespace

class tst_editor : public QObject
{
    Q_OBJECT
private slots:
    void editEachOverlayThenSaveAndReload();
    void classWithoutPanel();
    void badSceneLeavesTheOpenOne();
    void unsavedChangesAreAskedAbout();
    void errorPaths_data();
    void errorPaths();
    void screenshots();
    void germanTexts();
    void lupdateFindsTheFormContexts();
    void tabReachesEveryBoundWidget();
};

void tst_editor::editEachOverlayThenSaveAndReload()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("demo.scene.json"));
    QVERIFY(QFile::copy(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), path));
    EditorWindow window(module());
    QString error;
    QVERIFY2(window.openScene(path, &error), qPrintable(error));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.isWindowModified());

    const tsScene& scene = *window.scene();
    for (int row = 0; row < scene.getNumObjects(); ++row) {
        const tsObject* o = scene.getObject(row);
        const QByteArray cls = o->getClassInfo()->getName();
        if (!cls.startsWith("Overlay"))
            continue;
        window.select(row);
        tsCustomView* panel = window.panel();
        QVERIFY2(panel, cls.constData());
        QCOMPARE(window.getBannerColors()[0], QColor(Qt::red));
        auto* blinking = panel->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"));
        blinking->click();
        if (cls == "Overlay2DImage" || cls == "Overlay2DText") {
            auto* x = panel->findChild<QLineEdit*>(QStringLiteral("XOffsetEdit"));
            x->setFocus();
            QTRY_VERIFY(x->hasFocus());
            x->selectAll();
            QTest::keyClicks(x, QStringLiteral("0.3"));
            auto* target = panel->findChild<tsSingleRef*>(QStringLiteral("TrackedObjectRef"));
            const int camera = target->findText(QStringLiteral("Camera"));
            target->setCurrentIndex(camera);
            emit target->activated(camera);
        }
    }
    QVERIFY(window.isWindowModified());
    // The call table follows the last edit (Blinking of the last overlay).
    const QList<QTableWidgetItem*> blink = window.callTable()->findItems(QStringLiteral("setBlinkingEnable"), Qt::MatchExactly);
    QCOMPARE(blink.size(), 1);
    QCOMPARE(window.callTable()->item(blink.first()->row(), 1)->text(), QStringLiteral("true"));

    const QString saved = dir.filePath(QStringLiteral("edited.scene.json"));
    QVERIFY2(window.saveScene(saved, &error), qPrintable(error));
    QVERIFY(!window.isWindowModified());
    QVERIFY(window.windowTitle().startsWith(QLatin1String("edited.scene.json")));

    tsScene reloaded;
    QVERIFY2(reloaded.loadFile(saved, &error), qPrintable(error));
    for (const char* name : { "Sponsor", "BallMarker", "Score", "BallSpeed" }) {
        QCOMPARE(valueText(reloaded, name, "setOrigin"), QByteArray("0.3"));
        QCOMPARE(valueText(reloaded, name, "setTrackingTarget"), QByteArray("Transform::Camera"));
    }
    QCOMPARE(valueText(reloaded, "Sponsor", "setBlinkingEnable"), QByteArray("true"));
    QCOMPARE(valueText(reloaded, "BallMarker", "setBlinkingEnable"), QByteArray("false"));
    QCOMPARE(valueText(reloaded, "OffsideLine", "setBlinkingEnable"), QByteArray("true"));
    QCOMPARE(valueText(reloaded, "Distance", "setBlinkingEnable"), QByteArray("true"));
    QCOMPARE(valueText(reloaded, "Score", "setString"), QByteArray("HOME 2 : 1 AWAY"));
}

void tst_editor::classWithoutPanel()
{
    EditorWindow window(module());
    QString error;
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.select(0); // a Transform
    QVERIFY(!window.panel());
    // The host's generic view stands in for the panel the module does not have.
    QVERIFY(qobject_cast<tsGenericView*>(window.view()));
    QCOMPARE(window.view()->getObject(), window.scene()->getObject(0));
    QCOMPARE(window.callTable()->rowCount(), 2);
}

void tst_editor::badSceneLeavesTheOpenOne()
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.json"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({ "objects": [ { "class": "Overlay3D", "name": "X" } ] })");
    file.close();
    EditorWindow window(module());
    QString error;
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.select(4);
    const tsScene* before = window.scene();
    QVERIFY(!window.openScene(bad, &error));
    QVERIFY(error.contains(bad));
    QCOMPARE(window.scene(), before);
    QVERIFY(window.panel());
    QCOMPARE(window.objectList()->count(), before->getNumObjects());
}

void tst_editor::unsavedChangesAreAskedAbout()
{
    EditorWindow window(module());
    QString error;
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.select(4);
    window.panel()->findChild<QCheckBox*>(QStringLiteral("BlinkingCheckBox"))->click();
    QVERIFY(window.isWindowModified());

    // Answers the question that closing asks, once it is on screen.
    auto answer = [](QMessageBox::StandardButton button) {
        QTimer::singleShot(0, [button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            box->button(button)->click();
        });
    };
    answer(QMessageBox::Cancel);
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    answer(QMessageBox::Discard);
    QVERIFY(window.close());
}

void tst_editor::errorPaths_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing module") << QStringList{ "--module", "/nonexistent/libkroverlay.so" }
                                    << "/nonexistent/libkroverlay.so: cannot load the module";
    QTest::newRow("missing entry point") << QStringList{ "--module", KROVERLAY_INCOMPLETE_MODULE_PATH }
                                         << "the module has no entry point create_tsCustomView_kroverlay";
    QTest::newRow("bad scene") << QStringList{ KROVERLAY_EXAMPLES "/../tests/lsan.supp" } << "lsan.supp:1:";
    QTest::newRow("missing scene") << QStringList{ "/nonexistent/scene.json" } << "/nonexistent/scene.json: ";
    QTest::newRow("unknown language") << QStringList{ "--lang", "xx" } << "no translation for language xx";
}

void tst_editor::errorPaths()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runEditor(arguments);
    QCOMPARE(run.status, 2);
    const QStringList lines = run.err.split(QLatin1Char('\n')).filter(QStringLiteral("overlay-editor: "));
    QCOMPARE(lines.size(), 1); // one message
    QVERIFY2(lines.first().startsWith(QLatin1String("overlay-editor: ")) && lines.first().contains(message), qPrintable(run.err));
}

void tst_editor::screenshots()
{
    QTemporaryDir dir;
    const Run run = runEditor({ QStringLiteral("--screenshot"), dir.path(), QStringLiteral("--lang"), QStringLiteral("de"),
                                QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json") });
    QCOMPARE(run.status, 0);
    const QStringList paths = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(paths.size(), 6); // one per overlay object of the demo scene
    for (const QString& p : paths) {
        QVERIFY2(p.startsWith(dir.path()) && p.endsWith(QLatin1String(".png")), qPrintable(p));
        QImage image(p);
        QVERIFY2(!image.isNull() && image.width() > 400, qPrintable(p));
    }
}

void tst_editor::germanTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(KROVERLAY_QM_DIR "/kroverlay_de.qm")));
    QApplication::installTranslator(&translator);
    krOverlay2DTextForm form;
    QCOMPARE(form.EnabledCheckBox->text(), QStringLiteral("Aktiv"));
    QCOMPARE(form.TrackedObjectLabel->text(), QStringLiteral("Verfolgtes Objekt:"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Formular1"));
    QApplication::removeTranslator(&translator);
    form.XOffsetMinLabel->setText(QStringLiteral("0"));
    QVERIFY(QMetaObject::invokeMethod(&form, "languageChange"));
    QCOMPARE(form.EnabledCheckBox->text(), QStringLiteral("Enable"));
    QCOMPARE(form.XOffsetMinLabel->text(), QStringLiteral("-1"));
}

void tst_editor::lupdateFindsTheFormContexts()
{
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("check.ts"));
    QProcess lupdate;
    lupdate.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"),
                  { QStringLiteral(KROVERLAY_EXAMPLES "/../panels"), QStringLiteral("-ts"), ts });
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
        QSKIP("lupdate is not available");
    QFile file(ts);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList contexts;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith("<name>"))
            contexts << QString::fromUtf8(t.mid(6, t.size() - 13));
    }
    QCOMPARE(contexts, QStringList({ "krOverlay2DImageForm", "krOverlay2DLineStripForm", "krOverlay2DTextForm",
                                     "krOverlayPointToPointForm" }));
}

// Tab from the object list walks the view on show (its own tab order first,
// then every other focusable bound widget) before the call table; Shift+Tab
// walks the same stops backwards.
void tst_editor::tabReachesEveryBoundWidget()
{
    EditorWindow window(module());
    QString error;
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (int row = 0; row < window.scene()->getNumObjects(); ++row) {
        window.select(row);
        const QByteArray name = window.scene()->getObject(row)->getName();
        tsCustomView* view = window.view();
        QTRY_VERIFY(view->isVisible());
        QList<QWidget*> expected{ window.objectList() };
        for (QWidget* w : view->getTabOrder())
            expected.append(w);
        for (int i = 0; i < view->getWidgetList().count(); ++i) {
            QWidget* w = view->getWidgetList().at(i)->getWidget();
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !expected.contains(w))
                expected.append(w);
        }
        expected.append(window.callTable());
        QVERIFY2(expected.size() > 2, name.constData());

        for (const bool forward : { true, false }) {
            window.objectList()->setFocus();
            QTRY_VERIFY(window.objectList()->hasFocus());
            QList<QWidget*> seen;
            for (qsizetype i = 0; i < expected.size(); ++i) {
                QWidget* focus = QApplication::focusWidget();
                for (QWidget* w : expected) {
                    if (w == focus || w->isAncestorOf(focus))
                        focus = w;
                }
                seen.append(focus);
                QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab,
                                forward ? Qt::NoModifier : Qt::ShiftModifier);
            }
            QList<QWidget*> want = expected;
            if (!forward)
                std::reverse(want.begin() + 1, want.end());
            QCOMPARE(seen, want);
            QCOMPARE(QApplication::focusWidget(), window.objectList()); // round and back
        }
    }
}

QTEST_MAIN(tst_editor)
#include "tst_editor.moc"

// SPDX-License-Identifier: MIT
// The Qt Designer plugin of the host widgets: with it, QUiLoader (as Designer)
// makes each host widget of the module's forms as itself, not as the Qt class
// that the form says it extends.
#include <QFile>
#include <QTest>
#include <QUiLoader>
#include <QWidget>

#include <memory>

class tst_designerplugin : public QObject
{
    Q_OBJECT
private slots:
    void formsHoldHostWidgets_data();
    void formsHoldHostWidgets();
    void formsCarryTheirFont_data();
    void formsCarryTheirFont();
};

void tst_designerplugin::formsHoldHostWidgets_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QByteArray>("className");

    struct Row
    {
        const char* form;
        const char* widget;
        const char* className;
    };
    const Row rows[] = {
        { "image/krOverlay2DImageForm.ui", "ImagesArray", "tsArray" },
        { "image/krOverlay2DImageForm.ui", "ChannelsRefs", "tsRefListBox" },
        { "image/krOverlay2DImageForm.ui", "TrackedObjectRef", "tsSingleRef" },
        { "linestrip/krOverlay2DLineStripForm.ui", "PointsArray", "tsArray" },
        { "linestrip/krOverlay2DLineStripForm.ui", "ColorSelect", "tsColorSelect" },
        { "linestrip/krOverlay2DLineStripForm.ui", "ChannelsRefs", "tsRefListBox" },
        { "linestrip/krOverlay2DLineStripForm.ui", "TrackedObjectRef", "tsSingleRef" },
        { "pointtopoint/krOverlayPointToPointForm.ui", "ColorSelect", "tsColorSelect" },
        { "pointtopoint/krOverlayPointToPointForm.ui", "ChannelsRefs", "tsRefListBox" },
        { "pointtopoint/krOverlayPointToPointForm.ui", "Object1Ref", "tsSingleRef" },
        { "pointtopoint/krOverlayPointToPointForm.ui", "Object2Ref", "tsSingleRef" },
        { "text/krOverlay2DTextForm.ui", "ColorSelect", "tsColorSelect" },
        { "text/krOverlay2DTextForm.ui", "ChannelsRefs", "tsRefListBox" },
        { "text/krOverlay2DTextForm.ui", "TrackedObjectRef", "tsSingleRef" },
    };
    for (const Row& row : rows)
        QTest::addRow("%s %s", row.form, row.widget)
            << QStringLiteral(KROVERLAY_PANELS_DIR "/%1").arg(QLatin1String(row.form)) << QString::fromLatin1(row.widget)
            << QByteArray(row.className);
}

void tst_designerplugin::formsHoldHostWidgets()
{
    QFETCH(QString, form);
    QFETCH(QString, widget);
    QFETCH(QByteArray, className);

    QUiLoader loader;
    // Only the plugin under test: one installed elsewhere must not stand in for it.
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(KROVERLAY_DESIGNER_PLUGIN_DIR));
    QVERIFY(loader.availableWidgets().contains(QString::fromLatin1(className)));

    QFile file(form);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(form));
    const std::unique_ptr<QWidget> loaded(loader.load(&file));
    QVERIFY2(loaded, qPrintable(loader.errorString()));
    const QWidget* child = loaded->findChild<QWidget*>(widget);
    QVERIFY(child);
    QCOMPARE(QByteArray(child->metaObject()->className()), className);
}

void tst_designerplugin::formsCarryTheirFont_data()
{
    QTest::addColumn<QString>("form");
    for (const char* form : { "image/krOverlay2DImageForm.ui", "linestrip/krOverlay2DLineStripForm.ui",
                              "pointtopoint/krOverlayPointToPointForm.ui", "text/krOverlay2DTextForm.ui" })
        QTest::newRow(form) << QStringLiteral(KROVERLAY_PANELS_DIR "/%1").arg(QLatin1String(form));
}

// Designer draws a form in the font its file gives, as the built panel is
// drawn: the captions' fixed places were measured for that face and size.
void tst_designerplugin::formsCarryTheirFont()
{
    QFETCH(QString, form);
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QStringLiteral(KROVERLAY_DESIGNER_PLUGIN_DIR));
    QFile file(form);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(form));
    const std::unique_ptr<QWidget> loaded(loader.load(&file));
    QVERIFY2(loaded, qPrintable(loader.errorString()));
    QCOMPARE(loaded->font().families(), QStringList{ QStringLiteral("Liberation Sans") });
    QCOMPARE(loaded->font().pointSize(), 8);
}

QTEST_MAIN(tst_designerplugin)
#include "tst_designerplugin.moc"

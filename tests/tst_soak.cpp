// SPDX-License-Identifier: MIT
// Load on the panels: many panels made and destroyed, many host refreshes of
// one panel. Run in the sanitizer build, a leak or a second delete fails it;
// in every build, a refresh that leaves objects behind fails it.
#include "krCustomViewFactory.h"
#include "tstSceneFixture.h"

#include <QCoreApplication>

class tst_soak : public QObject
{
    Q_OBJECT
private slots:
    void createUpdateDestroy_data();
    void createUpdateDestroy();
    void refreshesLeaveNothingBehind_data();
    void refreshesLeaveNothingBehind();
};

void tst_soak::createUpdateDestroy_data()
{
    QTest::addColumn<QByteArray>("className");
    for (const char* name : { "Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText", "OverlayPointToPoint" })
        QTest::newRow(name) << QByteArray(name);
}

void tst_soak::createUpdateDestroy()
{
    QFETCH(QByteArray, className);
    tstSceneFixture f(className.constData(), R"(["addChannel", "Channel::Main"])");
    for (int i = 0; i < 10000; ++i) {
        std::unique_ptr<tsCustomView> panel(krCustomViewFactory::create(f.object->getClassInfo(), &f.window, &f.editor));
        QVERIFY(panel);
        panel->update(f.object, nullptr);
        if (i % 500 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void tst_soak::refreshesLeaveNothingBehind_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("target");
    for (const char* name : { "Overlay2DImage", "Overlay2DText" }) {
        QTest::addRow("%s tracked", name) << QByteArray(name) << QByteArray("Transform::Ball");
        QTest::addRow("%s untracked", name) << QByteArray(name) << QByteArray("");
    }
}

void tst_soak::refreshesLeaveNothingBehind()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, target);
    tstSceneFixture f(className.constData(), R"(["setTrackingTarget", ")" + target + R"("])");
    std::unique_ptr<tsCustomView> panel(krCustomViewFactory::create(f.object->getClassInfo(), &f.window, &f.editor));
    panel->update(f.object, nullptr);
    // What construction left to be deleted later (a combo box's first
    // selection model, replaced with its model) is no refresh's doing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int children = panel->findChildren<QObject*>().size();
    for (int i = 0; i < 10000; ++i)
        panel->update(nullptr, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(panel->findChildren<QObject*>().size(), children);
}

QTEST_MAIN(tst_soak)
#include "tst_soak.moc"

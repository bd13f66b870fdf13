// SPDX-License-Identifier: MIT
// The host's "tshost" logging category: quiet by default; asked for, it says
// why a module, a binding or a value was refused.
#include "ModuleLoader.h"
#include "tsCheckBox.h"
#include "tsLog.h"
#include "tstSceneFixture.h"

#include <QCheckBox>
#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

// Global because a Qt message handler is a plain function and carries no data of its own.
QStringList hostMessages;

// While installed it receives the messages of each category; those outside "tshost" are dropped.
void recordHostMessages(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "tshost") == 0)
        hostMessages << message;
}

} // namespace

class tst_log : public QObject
{
    Q_OBJECT
private slots:
    // Filter rules hold for the whole process, so cleanup resets them after each test, a failed
    // one included.
    void init() { QLoggingCategory::setFilterRules(QStringLiteral("tshost.info=true")); }
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void quietByDefault();
    void refusedValue();
    void refusedBinding();
    void refusedModule();
};

void tst_log::quietByDefault()
{
    // Undoes the rule that init has just set.
    QLoggingCategory::setFilterRules(QString());
    tstSceneFixture f("Overlay2DText");
    hostMessages.clear();
    // Installed after the fixture is built, so only the refused value is recorded.
    const QtMessageHandler previous = qInstallMessageHandler(recordHostMessages);
    const bool taken = f.value("setOrigin")->setValue("abc");
    // Restored before the checks, because a failing QVERIFY returns from the function.
    qInstallMessageHandler(previous);
    QVERIFY(!taken);
    QCOMPARE(hostMessages, QStringList());
}

void tst_log::refusedValue()
{
    tstSceneFixture f("Overlay2DText");
    // Must precede the call; the test fails if the message never comes.
    QTest::ignoreMessage(QtInfoMsg, "value refused: Subject setOrigin x: \"abc\" does not parse as float");
    QVERIFY(!f.value("setOrigin")->setValue("abc"));
}

void tst_log::refusedBinding()
{
    // This class description has only setEnable, so the binding below names a call that is absent.
    tstSceneFixture f("Overlay2DText", QByteArray(), R"({ "name": "Overlay2DText", "calls": [
        { "call": "setEnable", "args": [ { "type": "bool" } ] } ] })");
    QVERIFY(f.loaded);
    tstView view(f);
    auto* placeholder = new QCheckBox(view.form);
    placeholder->setObjectName(QStringLiteral("BlinkingCheckBox"));
    view.bind(new tsCheckBox(placeholder, "krOverlay2DText", "setBlinkingEnable", nullptr, nullptr));
    // Expected after bind() because the refusal is reported by update().
    QTest::ignoreMessage(QtInfoMsg, "binding refused: BlinkingCheckBox shows nothing, Subject has no call setBlinkingEnable");
    view.update(f.object, nullptr);
}

void tst_log::refusedModule()
{
    // A file that is no library at all.
    const QString notAModule = QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json");
    ModuleLoader module;
    QString error;
    // A pattern, since the path varies by machine.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^module refused: .*demo\\.scene\\.json: cannot load the module: ")));
    QVERIFY(!module.load(notAModule, &error));
    QVERIFY(error.contains(QLatin1String("cannot load the module")));
}

QTEST_MAIN(tst_log)
#include "tst_log.moc"

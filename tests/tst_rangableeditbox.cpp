// SPDX-License-Identifier: MIT
// The range-checked edit box: value texts, validation while typing, tooltips,
// revert on focus-out, ranges set at run time, vector components, locale.
#include "tsRangableEditBox.h"
#include "tstGermanLocale.h"
#include "tstSceneFixture.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

#include <cfloat>

namespace {

const QByteArray probeClass = R"({ "name": "Probe", "calls": [
    { "call": "setGain", "args": [ { "name": "x", "type": "float", "min": "-1", "max": "1", "default": "0" } ] },
    { "call": "setFree", "args": [ { "type": "float" } ] },
    { "call": "setSpeed", "args": [ { "type": "float", "default": "2.5" } ] },
    { "call": "setDistance", "args": [ { "type": "double", "min": "0", "max": "1000" } ] },
    { "call": "setCount", "args": [ { "type": "int", "min": "0", "max": "10", "default": "5" } ] },
    { "call": "setPos", "args": [ { "type": "vec3d" } ] },
    { "call": "setDir", "args": [ { "type": "vec3f" } ] },
    { "call": "setName", "args": [ { "type": "string" } ] },
    { "call": "addTag", "repeat": true, "args": [ { "name": "key", "type": "string" },
                                                  { "name": "weight", "type": "float", "min": "0", "max": "1" } ] } ] })";

struct Box
{
    explicit Box(const char* call, const char* arg = nullptr, const char* key = nullptr, const QByteArray& calls = QByteArray())
        : fixture("Probe", calls, probeClass), view(fixture)
    {
        auto* placeholder = new QLineEdit(view.form);
        placeholder->setObjectName(QStringLiteral("ValueEdit"));
        placeholder->setGeometry(40, 30, 80, 20);
        other = new QLineEdit(view.form);
        other->move(200, 30);
        box = view.bind(new tsRangableEditBox(placeholder, "Probe", call, arg, key));
    }
    void update() { view.update(fixture.object, nullptr); }
    void showActive()
    {
        view.show();
        QApplication::setActiveWindow(&view);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
    }
    QColor textColor() const { return box->palette().color(QPalette::Text); }

    tstSceneFixture fixture;
    tstView view;
    QLineEdit* other;
    tsRangableEditBox* box;
};

} // namespace

class tst_rangableeditbox : public QObject
{
    Q_OBJECT
private slots:
    void takesThePlaceholdersPlace();
    void valueTexts_data();
    void valueTexts();
    void typingOutOfRangeTurnsRedAndWritesNothing();
    void focusOutRestoresTheStoredText();
    void tooltips_data();
    void tooltips();
    void validatorByType_data();
    void validatorByType();
    void noRangeMeansNoLimit();
    void hiddenHidesAndDoesNotBind();
    void disabledKeepsItsText();
    void missingPropertyOrUnmatchedKeyDisables();
    void keyPicksTheEntry();
    void setRangeTakesOnlyMatchingBounds();
    void setRangeReplacesTheValidator();
    void vectorComponents();
    void propertiesSetTheTag();
    void castsByName();
    void germanLocale();
};

void tst_rangableeditbox::takesThePlaceholdersPlace()
{
    Box b("setGain");
    QCOMPARE(b.box->objectName(), QStringLiteral("ValueEdit"));
    QCOMPARE(b.box->geometry(), QRect(40, 30, 80, 20));
    QCOMPARE(b.box->parentWidget(), b.view.form);
    QCOMPARE(b.view.form->findChildren<QLineEdit*>(QStringLiteral("ValueEdit")).size(), 1);
    QVERIFY(b.box->alignment() & Qt::AlignLeft);
    QVERIFY(!b.box->validator()); // none before the first update
}

void tst_rangableeditbox::valueTexts_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("float half") << QByteArray("setGain") << QByteArray("0.5") << "0.5";
    QTest::newRow("float six digits") << QByteArray("setFree") << QByteArray("0.1234567") << "0.123457";
    QTest::newRow("double third") << QByteArray("setDistance") << QByteArray("0.3333333333333333") << "0.333333333333";
    QTest::newRow("integer") << QByteArray("setCount") << QByteArray("7") << "7";
    QTest::newRow("text") << QByteArray("setName") << QByteArray("probe one") << "probe one";
}

void tst_rangableeditbox::valueTexts()
{
    QFETCH(QByteArray, call);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);

    Box b(call.constData());
    QVERIFY(b.fixture.value(call.constData())->setValue(stored.constData()));
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    b.update();
    QCOMPARE(b.box->text(), shown);
    QCOMPARE(b.box->cursorPosition(), 0);
    QVERIFY(b.box->isEnabled());
    QCOMPARE(spy.count(), 0); // showing writes nothing
}

void tst_rangableeditbox::typingOutOfRangeTurnsRedAndWritesNothing()
{
    Box b("setGain");
    b.update();
    b.showActive();
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    b.box->selectAll();
    QTest::keyClicks(b.box, QStringLiteral("2"));
    QCOMPARE(b.box->text(), QStringLiteral("2"));
    QCOMPARE(b.textColor(), QColor(Qt::red));
    QCOMPARE(b.box->toolTip(), QStringLiteral("This value is out of range.  The valid range is -1 to 1"));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0"));
    QCOMPARE(spy.count(), 0);

    b.box->setText(QStringLiteral("0.5"));
    QCOMPARE(b.textColor(), QColor(Qt::black));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0.5"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<tsPropVal*>(), b.fixture.value("setGain"));
    QCOMPARE(spy.at(0).at(1).value<tsCustomWidget*>(), static_cast<tsCustomWidget*>(b.box));
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is -1 to 1."));
}

void tst_rangableeditbox::focusOutRestoresTheStoredText()
{
    Box b("setGain", nullptr, nullptr, R"(["setGain", "0.25"])");
    b.update();
    b.showActive();
    b.box->selectAll();
    QTest::keyClicks(b.box, QStringLiteral("-3"));
    QCOMPARE(b.textColor(), QColor(Qt::red));
    b.other->setFocus();
    QTRY_VERIFY(!b.box->hasFocus());
    QCOMPARE(b.box->text(), QStringLiteral("0.25"));
    QCOMPARE(b.textColor(), QColor(Qt::black));
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is -1 to 1."));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0.25"));
}

void tst_rangableeditbox::tooltips_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("normal");
    QTest::addColumn<QString>("error");

    QTest::newRow("default and range") << QByteArray("setGain") << "Default value: 0.  Valid range is -1 to 1."
                                       << "This value is out of range.  The valid range is -1 to 1";
    QTest::newRow("integer") << QByteArray("setCount") << "Default value: 5.  Valid range is 0 to 10."
                             << "This value is out of range.  The valid range is 0 to 10";
    QTest::newRow("range only") << QByteArray("setDistance") << "Valid range is 0 to 1000."
                                << "This value is out of range.  The valid range is 0 to 1000";
    QTest::newRow("default only") << QByteArray("setSpeed") << "Default value: 2.5." << QString();
    QTest::newRow("neither") << QByteArray("setFree") << QString() << QString();
}

void tst_rangableeditbox::tooltips()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, normal);
    QFETCH(QString, error);

    Box b(call.constData());
    b.update();
    QCOMPARE(b.box->toolTip(), normal);
    b.box->setText(QStringLiteral("-"));
    QCOMPARE(b.box->toolTip(), error);
}

void tst_rangableeditbox::validatorByType_data()
{
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("validator");
    QTest::newRow("float") << QByteArray("setGain") << "FloatValidator";
    QTest::newRow("double") << QByteArray("setDistance") << "DoubleValidator";
    QTest::newRow("int") << QByteArray("setCount") << "IntValidator";
    QTest::newRow("text") << QByteArray("setName") << QString();
}

void tst_rangableeditbox::validatorByType()
{
    QFETCH(QByteArray, call);
    QFETCH(QString, validator);

    Box b(call.constData());
    b.update();
    if (validator.isEmpty()) {
        QVERIFY(!b.box->validator());
        b.box->setText(QStringLiteral("renamed"));
        QCOMPARE(b.fixture.text("setName"), QByteArray("renamed")); // no validator: every change is written
        return;
    }
    QCOMPARE(b.box->validator()->objectName(), validator);
    QCOMPARE(b.box->validator()->parent(), b.box);
    if (auto* d = qobject_cast<const QDoubleValidator*>(b.box->validator()))
        QCOMPARE(d->decimals(), 20);
    b.update();
    QCOMPARE(b.box->findChildren<QValidator*>().size(), 1); // installed once
}

void tst_rangableeditbox::noRangeMeansNoLimit()
{
    Box b("setFree");
    b.update();
    for (const char* text : { "12345.5", "-7", "1e30" }) {
        b.box->setText(QLatin1String(text));
        QCOMPARE(b.textColor(), QColor(Qt::black));
        QCOMPARE(b.fixture.value("setFree")->getVariant().getFloat(), QByteArray(text).toFloat());
    }
}

void tst_rangableeditbox::hiddenHidesAndDoesNotBind()
{
    Box b("setGain");
    b.box->setHostHidden(true);
    b.view.show();
    b.update();
    QVERIFY(b.box->isHidden());
    QVERIFY(!b.box->getPropVal());
    QVERIFY(!b.box->validator());
    b.box->setText(QStringLiteral("0.5")); // unbound: nothing written, nothing crashes
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0"));
}

void tst_rangableeditbox::disabledKeepsItsText()
{
    Box b("setGain", nullptr, nullptr, R"(["setGain", "0.5"])");
    b.box->setHostDisabled(true);
    b.box->setText(QStringLiteral("typed before"));
    b.update();
    QVERIFY(!b.box->isEnabled());
    QCOMPARE(b.box->text(), QStringLiteral("typed before"));
    b.box->setHostDisabled(false);
    b.update();
    QVERIFY(b.box->isEnabled());
    QCOMPARE(b.box->text(), QStringLiteral("0.5"));
}

void tst_rangableeditbox::missingPropertyOrUnmatchedKeyDisables()
{
    Box missing("setNothing");
    missing.update();
    QVERIFY(!missing.box->isEnabled());
    QVERIFY(!missing.box->getPropVal());

    Box unmatched("addTag", "weight", "zzz", R"(["addTag", "a", "0.5"])");
    unmatched.update();
    QVERIFY(!unmatched.box->isEnabled());
    QVERIFY(!unmatched.box->getPropVal());
    unmatched.box->setText(QStringLiteral("0.75"));
    QCOMPARE(unmatched.fixture.text("addTag", 1), QByteArray("0.5"));
}

void tst_rangableeditbox::keyPicksTheEntry()
{
    Box b("addTag", "weight", "b", R"(["addTag", "a", "0.5"], ["addTag", "b", "0.25"])");
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("0.25"));
    b.box->setText(QStringLiteral("1"));
    const tsObject* o = b.fixture.object;
    guString text;
    QCOMPARE(QByteArray(o->getProperty(o->getNumProperties() - 1)->getPropVal(1)->getValue(text)), QByteArray("1"));
    QCOMPARE(b.fixture.text("addTag", 1), QByteArray("0.5"));
}

void tst_rangableeditbox::setRangeTakesOnlyMatchingBounds()
{
    Box b("setGain");
    b.update();
    const QValidator* before = b.box->validator();
    gcVariant intLow(gcVariant::Int), intHigh(gcVariant::Int);
    intLow.setInt(0);
    intHigh.setInt(5);
    b.box->setRange(intLow, intHigh);
    QCOMPARE(b.box->validator(), before);
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is -1 to 1."));

    gcVariant floatLow(gcVariant::Float);
    floatLow.setFloat(0.0f);
    b.box->setRange(floatLow, intHigh);
    auto* validator = qobject_cast<const QDoubleValidator*>(b.box->validator());
    QVERIFY(validator);
    QCOMPARE(validator->bottom(), 0.0);
    QCOMPARE(validator->top(), 1.0);
    QCOMPARE(b.box->toolTip(), QStringLiteral("Default value: 0.  Valid range is 0 to 1."));
    b.box->setText(QStringLiteral("-0.5"));
    QCOMPARE(b.textColor(), QColor(Qt::red));

    Box unbound("setNothing");
    unbound.update();
    unbound.box->setRange(floatLow, floatLow);
    QVERIFY(!unbound.box->validator());
}

void tst_rangableeditbox::setRangeReplacesTheValidator()
{
    Box b("setGain");
    b.update();
    gcVariant low(gcVariant::Float), high(gcVariant::Float);
    high.setFloat(1.0f);
    for (int i = 0; i < 10000; ++i) {
        low.setFloat(i % 2 ? -1.0f : 0.0f);
        b.box->setRange(low, high);
    }
    QCOMPARE(b.box->findChildren<QValidator*>().size(), 1);
    QCOMPARE(qobject_cast<const QDoubleValidator*>(b.box->validator())->bottom(), -1.0); // the last call: odd i
}

void tst_rangableeditbox::vectorComponents()
{
    Box never("setPos");
    never.box->setComponent(0);
    never.update();
    QCOMPARE(never.fixture.text("setPos"), QByteArray("0 0 0"));
    QCOMPARE(never.box->text(), QStringLiteral("0"));

    Box b("setPos", nullptr, nullptr, R"(["setPos", "1 2 3"])");
    b.box->setComponent(1);
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("2"));
    QSignalSpy spy(&b.fixture.editor, &tsToolBasedEditor::valueChanged);
    b.box->setText(QStringLiteral("7.5"));
    QCOMPARE(b.fixture.text("setPos"), QByteArray("1 7.5 3"));
    QCOMPARE(spy.count(), 1);
    b.box->setText(QStringLiteral("abc"));
    QCOMPARE(b.fixture.text("setPos"), QByteArray("1 0 3")); // not a number reads as 0

    Box f("setDir", nullptr, nullptr, R"(["setDir", "1 2 3"])");
    f.box->setComponent(2);
    f.update();
    f.box->setText(QStringLiteral("-4"));
    QCOMPARE(f.fixture.text("setDir"), QByteArray("1 2 -4"));
}

void tst_rangableeditbox::propertiesSetTheTag()
{
    tsRangableEditBox box(nullptr, "Designed");
    QCOMPARE(box.objectName(), QStringLiteral("Designed"));
    QVERIFY(box.setProperty("apiCall", QStringLiteral("setGain")));
    QVERIFY(box.setProperty("apiClass", QStringLiteral("Probe")));
    QVERIFY(box.setProperty("colour", QStringLiteral("red")));
    QCOMPARE(box.getApiCall(), "setGain");
    QCOMPARE(box.getApiClass(), "Probe");
    QVERIFY(!box.QObject::property("colour").isValid()); // other names are ignored
    box.QObject::setProperty("apiArg", QStringLiteral("x")); // as a .ui file sets it
    QCOMPARE(box.getApiArg(), "x");
}

void tst_rangableeditbox::castsByName()
{
    Box b("setGain");
    QCOMPARE(b.box->qt_metacast("tsCustomWidget"), static_cast<void*>(static_cast<tsCustomWidget*>(b.box)));
    QCOMPARE(b.box->qt_metacast("tsRangableEditBox"), static_cast<void*>(b.box));
    QCOMPARE(b.box->qt_metacast("QLineEdit"), static_cast<void*>(static_cast<QLineEdit*>(b.box)));
    QCOMPARE(QByteArray(b.box->metaObject()->className()), QByteArray("tsRangableEditBox"));
}

void tst_rangableeditbox::germanLocale()
{
    const tstGermanLocale german;
    if (!german.isActive())
        QSKIP("the de_DE.UTF-8 locale is not installed");
    Box b("setGain", nullptr, nullptr, R"(["setGain", "-0.25"])");
    b.update();
    QCOMPARE(b.box->text(), QStringLiteral("-0.25"));
    b.box->setText(QStringLiteral("0.5"));
    QCOMPARE(b.textColor(), QColor(Qt::black));
    QCOMPARE(b.fixture.text("setGain"), QByteArray("0.5"));
    // "0,500" passes a C-locale validator as five hundred; the value refuses it.
    for (const char* grouped : { "0,5", "0,500" }) {
        b.box->setText(QLatin1String(grouped));
        QCOMPARE(b.textColor(), QColor(Qt::red));
        QCOMPARE(b.fixture.text("setGain"), QByteArray("0.5"));
    }
}

QTEST_MAIN(tst_rangableeditbox)
#include "tst_rangableeditbox.moc"

// SPDX-License-Identifier: MIT
// Value texts of every type, both ways, whatever the process locale.
#include "guString.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tstGermanLocale.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

// Checks that values survive being written as text and read back, that bad text is refused without
// a change, and that the variant and string types underneath keep their tag and null rules. Qt
// Test runs each private slot as a test and first calls the slot of the same name ending in _data,
// where one exists, to fill the table whose rows the test then fetches. The table tests build a
// schema from a row's type and drive a fresh value with it. The remaining tests carry their own
// inputs, so no state passes from one test to another.
class tst_values : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    // Qt Test finds row data by slot name, so this forwards to the shared table: a row added there
    // is also run under the German locale.
    void roundTripUnderGermanLocale_data() { roundTrip_data(); }
    void roundTripUnderGermanLocale();
    void rejectedTextKeepsTheValue_data();
    void rejectedTextKeepsTheValue();
    void numbersReadBackToTheSameBits();
    void vectorNeverEnteredHasNoText();
    void gcVariantTags();
    void guStringNullAndFormat();
};

namespace {

// The enum list and the class are set whatever the type, so one helper serves all rows. They
// decide the enum and ref rows: FONT_TYPE_COMIC is refused as unlisted, Channel::Main as being of
// another class than Transform.
tsPropValSchema schemaOf(tsPropValSchema::ValueType type)
{
    tsPropValSchema s("v", type);
    s.setEnumValues({ "FONT_TYPE_ARIAL", "FONT_TYPE_SYSTEM" });
    s.setRefClass("Transform");
    return s;
}

} // namespace

void tst_values::roundTrip_data()
{
    // The enum travels as an int, which Qt Test can carry without a metatype declaration; the test
    // casts it back.
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("text");
    // Tags are written as plain numbers, so renumbering the variant's types fails here. Color
    // shares 11 with vec3f, and bool, string, enum, ref and file share 20, the text tag.
    QTest::addColumn<int>("tag");

    QTest::newRow("int") << int(tsPropValSchema::IntType) << QByteArray(" -42 ") << QByteArray("-42") << 1;
    QTest::newRow("float half") << int(tsPropValSchema::FloatType) << QByteArray("0.5") << QByteArray("0.5") << 3;
    QTest::newRow("float keeps every digit") << int(tsPropValSchema::FloatType) << QByteArray("0.1234567") << QByteArray("0.1234567") << 3;
    QTest::newRow("float exponent") << int(tsPropValSchema::FloatType) << QByteArray("+1e-3") << QByteArray("0.001") << 3;
    QTest::newRow("double third") << int(tsPropValSchema::DoubleType) << QByteArray("0.3333333333333333") << QByteArray("0.3333333333333333") << 4;
    QTest::newRow("vec3f") << int(tsPropValSchema::Vec3fType) << QByteArray(" 1  2.5 -3 ") << QByteArray("1 2.5 -3") << 11;
    QTest::newRow("vec3d") << int(tsPropValSchema::Vec3dType) << QByteArray("0.1 0.2 0.3") << QByteArray("0.1 0.2 0.3") << 13;
    QTest::newRow("color") << int(tsPropValSchema::ColorType) << QByteArray("1 0.5 0") << QByteArray("1 0.5 0") << 11;
    QTest::newRow("bool") << int(tsPropValSchema::BoolType) << QByteArray("true") << QByteArray("true") << 20;
    QTest::newRow("string") << int(tsPropValSchema::StringType) << QByteArray("HOME 2 : 1") << QByteArray("HOME 2 : 1") << 20;
    QTest::newRow("enum") << int(tsPropValSchema::EnumType) << QByteArray("FONT_TYPE_SYSTEM") << QByteArray("FONT_TYPE_SYSTEM") << 20;
    QTest::newRow("ref") << int(tsPropValSchema::RefType) << QByteArray("Transform::Ball") << QByteArray("Transform::Ball") << 20;
    // Empty text is a valid reference to nothing, whereas an empty number is refused in the table
    // further down.
    QTest::newRow("ref to none") << int(tsPropValSchema::RefType) << QByteArray("") << QByteArray("") << 20;
    QTest::newRow("file") << int(tsPropValSchema::FileType) << QByteArray("images/a b.png") << QByteArray("images/a b.png") << 20;
}

void tst_values::roundTrip()
{
    QFETCH(int, type);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, text);
    QFETCH(int, tag);

    const tsPropValSchema schema = schemaOf(tsPropValSchema::ValueType(type));
    tsPropVal value(&schema, nullptr);
    QCOMPARE(value.setValue(input.constData()), 1);
    QCOMPARE(value.getVariant().getType(), tag);
    guString out;
    // getValue both returns the text and fills out, which the second half of the test reads.
    QCOMPARE(QByteArray(value.getValue(out)), text);

    // A second, untouched value proves that the text alone carries everything; reusing the first
    // could pass on what it already held.
    tsPropVal again(&schema, nullptr);
    QCOMPARE(again.setValue(out.c_str()), 1);
    QVERIFY(again.getVariant() == value.getVariant());
}

void tst_values::roundTripUnderGermanLocale()
{
    // Must stay a named local: the locale has to be in force until roundTrip() returns.
    const tstGermanLocale german(LC_NUMERIC);
    if (!german.isActive())
        QSKIP("the de_DE.UTF-8 locale is not installed");
    roundTrip();
}

void tst_values::rejectedTextKeepsTheValue_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("int: not a number") << int(tsPropValSchema::IntType) << QByteArray("abc");
    QTest::newRow("int: trailing text") << int(tsPropValSchema::IntType) << QByteArray("12px");
    QTest::newRow("int: too large") << int(tsPropValSchema::IntType) << QByteArray("99999999999");
    QTest::newRow("int: fraction") << int(tsPropValSchema::IntType) << QByteArray("1.5");
    QTest::newRow("float: comma decimal") << int(tsPropValSchema::FloatType) << QByteArray("0,5");
    // 1e39 is a finite double but lies above the largest float, about 3.4e38, so a check made only
    // in double would let it through.
    QTest::newRow("float: beyond float") << int(tsPropValSchema::FloatType) << QByteArray("1e39");
    QTest::newRow("float: nan") << int(tsPropValSchema::FloatType) << QByteArray("nan");
    QTest::newRow("double: inf") << int(tsPropValSchema::DoubleType) << QByteArray("inf");
    QTest::newRow("double: empty") << int(tsPropValSchema::DoubleType) << QByteArray("");
    QTest::newRow("vec3d: two components") << int(tsPropValSchema::Vec3dType) << QByteArray("1 2");
    QTest::newRow("color: above 1") << int(tsPropValSchema::ColorType) << QByteArray("1 2 0");
    QTest::newRow("bool: yes") << int(tsPropValSchema::BoolType) << QByteArray("yes");
    QTest::newRow("enum: unknown") << int(tsPropValSchema::EnumType) << QByteArray("FONT_TYPE_COMIC");
    QTest::newRow("ref: other class") << int(tsPropValSchema::RefType) << QByteArray("Channel::Main");
    QTest::newRow("ref: no class") << int(tsPropValSchema::RefType) << QByteArray("Ball");
}

void tst_values::rejectedTextKeepsTheValue()
{
    QFETCH(int, type);
    QFETCH(QByteArray, text);

    const tsPropValSchema schema = schemaOf(tsPropValSchema::ValueType(type));
    tsPropVal value(&schema, nullptr);
    // A copy, not a reference: getVariant() gives access to the live variant, which would always
    // equal itself.
    const gcVariant before = value.getVariant();
    QCOMPARE(value.setValue(text.constData()), 0);
    QVERIFY(value.getVariant() == before);
    QCOMPARE(value.setValue(nullptr), 0);
}

namespace {

// The value's text, read back by a second value of the schema: false, with
// the text, when that one holds other bits.
template <typename T>
bool readsBackTheSame(const tsPropValSchema& schema, T number, QByteArray* text)
{
    // The variant starts with the schema's own type, and the number goes in through setVariant, so
    // no text parsing touches the original bits.
    gcVariant variant(schema.getVariantType());
    if constexpr (std::is_same_v<T, float>)
        variant.setFloat(number);
    else
        variant.setDouble(number);
    tsPropVal value(&schema, nullptr);
    value.setVariant(variant);
    guString out;
    *text = value.getValue(out);
    tsPropVal again(&schema, nullptr);
    // Refused text counts as a failed round trip; the caller's text is already filled by then and
    // can be reported.
    if (!again.setValue(out.c_str()))
        return false;
    const T back = std::is_same_v<T, float> ? T(again.getVariant().getFloat()) : T(again.getVariant().getDouble());
    // Bytes are compared because == would accept 0 for -0 and hide a lost sign.
    return std::memcmp(&back, &number, sizeof number) == 0;
}

} // namespace

// Every finite float and double, written as its shortest text, reads back
// to the same bits: the edges of the types, and a spread of bit patterns
// over every exponent, subnormal numbers among them.
void tst_values::numbersReadBackToTheSameBits()
{
    const tsPropValSchema floats("v", tsPropValSchema::FloatType);
    const tsPropValSchema doubles("v", tsPropValSchema::DoubleType);
    QByteArray text;
    for (float f : { 0.0f, -0.0f, 0.1f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                     std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(), std::numeric_limits<float>::epsilon() })
        QVERIFY2(readsBackTheSame(floats, f, &text), text.constData());
    // Texts whose nearest double lies exactly halfway between two floats.
    for (quint32 bits : { 0x15ae43fdu, 0x95ae43fdu }) {
        float f;
        // Copying the bytes gives the float with exactly this pattern. The two patterns differ
        // only in the top bit, so both signs are covered; reading through double and then
        // narrowing would round twice and could land on the neighbouring float.
        std::memcpy(&f, &bits, sizeof f);
        QVERIFY2(readsBackTheSame(floats, f, &text), text.constData());
    }
    for (double d : { 0.0, -0.0, 0.1, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                      std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(), std::numeric_limits<double>::epsilon() })
        QVERIFY2(readsBackTheSame(doubles, d, &text), text.constData());

    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    QRandomGenerator random(20240601);
    for (int i = 0; i < 200000; ++i) {
        const quint32 floatBits = random.generate();
        float f;
        std::memcpy(&f, &floatBits, sizeof f);
        // Infinities and NaNs have no accepted text and are skipped. They take one exponent of
        // 256, so about 780 of the 200000 float patterns drop out.
        if (std::isfinite(f) && !readsBackTheSame(floats, f, &text))
            QFAIL(qPrintable(QStringLiteral("float bits %1 written %2").arg(floatBits, 8, 16, QLatin1Char('0')).arg(QLatin1String(text))));
        const quint64 doubleBits = random.generate64();
        double d;
        std::memcpy(&d, &doubleBits, sizeof d);
        if (std::isfinite(d) && !readsBackTheSame(doubles, d, &text))
            QFAIL(qPrintable(QStringLiteral("double bits %1 written %2").arg(doubleBits, 16, 16, QLatin1Char('0')).arg(QLatin1String(text))));
    }
}

void tst_values::vectorNeverEnteredHasNoText()
{
    const tsPropValSchema schema("pos", tsPropValSchema::Vec3dType);
    tsPropVal value(&schema, nullptr);
    // Starts with text so that the null check below shows getValue cleared it, rather than left it
    // alone.
    guString out("old");
    QVERIFY(!value.getValue(out));
    QVERIFY(out.isNull());
    // The variant has its vector type but no vector yet: callers must test the pointer before use.
    QVERIFY(!value.getVariant().getVec3d());
}

void tst_values::gcVariantTags()
{
    gcVariant v(gcVariant::Float);
    v.setFloat(-1.0f);
    QCOMPARE(v.getType(), 3);
    // A number can be read in another width, while the vector getters below answer only for the
    // exact type held.
    QCOMPARE(v.getDouble(), -1.0);
    // Setting a vector retags the variant, from 3 to 13 here.
    v.setVec3d({ 1, 2, 3 });
    QCOMPARE(v.getType(), 13);
    QVERIFY(v.getVec3d() && v.getVec3d()->y == 2);
    QVERIFY(!v.getVec3f());
}

void tst_values::guStringNullAndFormat()
{
    const guString none(nullptr);
    QVERIFY(none.isNull());
    // The conversion operator keeps null visible, while c_str() turns it into an empty string that
    // is fit for printing.
    QVERIFY(!static_cast<const char*>(none));
    QCOMPARE(none.c_str(), "");
    // compare() returns true for equal strings, the reverse of strcmp. Null equals null but not
    // the empty string, in either direction.
    QVERIFY(none.compare(static_cast<const char*>(nullptr)));
    QVERIFY(!none.compare(""));
    const guString empty("");
    QVERIFY(!empty.isNull());
    QVERIFY(!empty.compare(none));
    guString text;
    // 300 characters plus "=7" make 302, enough to overrun a 256-byte buffer; the ending checked
    // below shows that the tail was not cut.
    const QByteArray longName(300, 'x');
    QCOMPARE(text.sprintf("%s=%d", longName.constData(), 7), 302);
    QCOMPARE(text.length(), 302u);
    QVERIFY(QByteArray(text.c_str()).endsWith("x=7"));
    QVERIFY(text.compare(guString(text.c_str())));
}

// Supplies main() with a core application, so no display is needed. The moc output is included
// after it because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_values)
#include "tst_values.moc"

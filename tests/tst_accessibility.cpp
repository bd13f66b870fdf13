// SPDX-License-Identifier: MIT
// What a screen reader reads of a panel: every editable widget has a name of
// its own, in English and in German, and a description that follows its
// tooltip as the range changes.
#include "EditorLanguage.h"
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "krCustomViewFactory.h"
#include "tsGenericView.h"
#include "tsArray.h"
#include "tsColorSelect.h"
#include "tsLabel.h"
#include "tsPropVal.h"
#include "tsSingleRef.h"
#include "tstPanelFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLibrary>
#include <QListView>
#include <QUndoView>
#include <QTableWidget>
#include <QLineEdit>
#include <QToolButton>
#include <QSet>
#include <QTranslator>

namespace {

// A panel that can be read as soon as it is built. The calls argument holds JSON call arrays for
// the subject, without an enclosing bracket, such as ["setOrigin", "0.5", "0.05"].
struct Panel : tstPanelFixture
{
    explicit Panel(const char* className, const QByteArray& calls = QByteArray()) : tstPanelFixture(className, calls)
    {
        // A test that changes the object afterwards has to refresh again before it reads the
        // widgets.
        refresh();
    }
};

// Gives an empty string when the widget has no accessible interface, so a comparison with an
// expected name fails instead of crashing.
QString accessible(QWidget* w, QAccessible::Text t)
{
    // Qt caches the interface and keeps ownership of it, so nothing here deletes it.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(t) : QString();
}

// The caption a reader announces for a widget: the label it is labelled by,
// else its name. Drop lists and colour buttons name themselves after what
// they show, so their caption is their label.
QString announcedCaption(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return QString();
    // Label is a filter here: the result pairs each labelling interface with its relation, and the
    // first pair's interface gives the caption. A QLabel gets into this list by having the widget
    // as its buddy, which captionsAreBuddies checks directly.
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? iface->text(QAccessible::Name) : labels.first().first->text(QAccessible::Name);
}

// The panels that everyEditableWidgetHasItsOwnName runs over, each in English and in German: eight
// rows in all.
const char* const panels[] = { "Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText", "OverlayPointToPoint" };

} // namespace

// Each test function takes its rows from the _data function of the same name, where there is one.
// Tests that need German call switchToGerman, either before building the panel or on a live one,
// and cleanup takes the translators out again.
class tst_accessibility : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each row, also after a failed one. The name test alternates English
    // and German rows, so without it the second panel's English row would read German. The panels
    // are locals of the test functions and are gone by now; removing a translator that was not
    // installed does nothing.
    void cleanup()
    {
        QApplication::removeTranslator(&german);
        QApplication::removeTranslator(&germanHost);
    }

    void everyEditableWidgetHasItsOwnName_data();
    void everyEditableWidgetHasItsOwnName();
    void captionsAreBuddies();
    void dropListsReadTheirEntry_data();
    void dropListsReadTheirEntry();
    void slidersReadTheValue_data();
    void slidersReadTheValue();
    void colorButtonsSayTheirColor();
    void groupsAreNamedByTheirTitle_data();
    void groupsAreNamedByTheirTitle();
    void tablesAreNamedAfterTheirCaption_data();
    void tablesAreNamedAfterTheirCaption();
    void widgetsDescribeTheirDefault_data();
    void widgetsDescribeTheirDefault();
    void originDescriptionFollowsTheTrackedObject_data();
    void originDescriptionFollowsTheTrackedObject();
    void descriptionOfAnErrorTip();
    void editorListsHaveNames();
    void genericViewWidgetsHaveNames_data();
    void genericViewWidgetsHaveNames();

private:
    // The module's and the host's German, for the rest of the test function.
    void switchToGerman();

    // Members, not locals of switchToGerman: Qt keeps only a pointer to an installed translator,
    // and a destroyed one drops out of use.
    QTranslator german;
    QTranslator germanHost;
};

// The checks in here return from this function only, not from the test that called it. A caller
// that must not go on after a failure asks QTest::currentTestFailed().
void tst_accessibility::switchToGerman()
{
    // The module's translations come with the module.
    QLibrary module(QStringLiteral(KROVERLAY_MODULE_PATH));
    // Has to come before the first translator loads its file, since that resource path exists only
    // with the module in memory. The QLibrary going out of scope does not unload the module, so
    // the path and the module's code stay valid afterwards.
    QVERIFY2(module.load(), qPrintable(module.errorString()));
    QVERIFY(german.load(QStringLiteral(":/kroverlay/i18n/kroverlay_de.qm")));
    QVERIFY(germanHost.load(QStringLiteral(":/tshost/i18n/tshost_de.qm")));
    QApplication::installTranslator(&german);
    QApplication::installTranslator(&germanHost);
    // Qt posts the language change to the top-level widgets. Delivering it at once, for all
    // receivers, lets a test read German names on the next line without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

void tst_accessibility::everyEditableWidgetHasItsOwnName_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<bool>("inGerman");
    for (const char* name : panels) {
        // English comes before German for each panel, so every later English row also shows that
        // cleanup undid the German row before it.
        QTest::addRow("%s, English", name) << QByteArray(name) << false;
        QTest::addRow("%s, German", name) << QByteArray(name) << true;
    }
}

// Walks the view's widget list and collects one key per editable widget; an empty name or a key
// met twice fails the row, with the widget's object name in the message.
void tst_accessibility::everyEditableWidgetHasItsOwnName()
{
    QFETCH(QByteArray, className);
    QFETCH(bool, inGerman);
    if (inGerman) {
        switchToGerman();
        // Without this the row would go on in English after a failed load and report wrong names
        // rather than the missing translation.
        if (QTest::currentTestFailed())
            return;
    }
    // Built after the switch, so a German row checks texts that were translated from the start.
    // The group and table tests cover a panel that is already there when the language changes.
    Panel p(className.constData());
    const tsWidgetList& list = p.view->getWidgetList();
    // A reader tells widgets apart by name and role: a box and the slider
    // beside it both edit Origin X.
    QSet<QString> names;
    // Counted so that a view with no editable widgets fails at the end instead of passing an empty
    // loop.
    int editable = 0;
    for (int i = 0; i < list.count(); ++i) {
        QWidget* w = list.at(i)->getWidget();
        // Bound captions are in the list too, but they name other widgets and are not edited
        // themselves.
        if (qobject_cast<tsLabel*>(w))
            continue;
        ++editable;
        const QString name = announcedCaption(w);
        const QByteArray where = w->objectName().toLatin1() + ": \"" + name.toUtf8() + '"';
        QVERIFY2(!name.isEmpty(), where.constData());
        // The interface can be used without a null check: announcedCaption returns an empty name
        // when there is none, and that has already failed above. An edit box and a slider both
        // named "Origin X" get different keys because their role numbers differ.
        const QString key = name + QLatin1Char('/') + QString::number(QAccessible::queryAccessibleInterface(w)->role());
        QVERIFY2(!names.contains(key), ("named twice, " + where).constData());
        names.insert(key);
        // A German panel reads German names.
        if (inGerman && w->objectName() == QLatin1String("ChannelsRefs"))
            QCOMPARE(name, QStringLiteral("Kanäle"));
        // Only a sample of the German names is pinned, and only on panels that have these widgets;
        // on the others the conditions are simply never met.
        if (inGerman && w->objectName() == QLatin1String("XOffsetEdit"))
            QCOMPARE(name, QStringLiteral("Ursprung X"));
    }
    QVERIFY(editable > 0);
}

void tst_accessibility::captionsAreBuddies()
{
    // A bound widget that replaced its placeholder is its caption's buddy.
    Panel image("Overlay2DImage");
    // The buddy is compared by pointer with the widget now found under that name. A label still
    // pointing at the placeholder would leave the widget without a label relation, and
    // announcedCaption would fall back to its own name.
    QCOMPARE(image.widget<QLabel>("FadeInTimeLabel")->buddy(), image.widget("FadeInTimeEdit"));
    QCOMPARE(image.widget<QLabel>("DisplayEachImageLabel")->buddy(), image.widget("DisplayEachImageEdit"));
    Panel text("Overlay2DText");
    QCOMPARE(text.widget<QLabel>("FontLabel")->buddy(), text.widget("FontComboBox"));
    QCOMPARE(text.widget<QLabel>("FontHeightLabel")->buddy(), text.widget("FontHeightSpinBox"));
    QCOMPARE(text.widget<QLabel>("TrackedObjectLabel")->buddy(), text.widget("TrackedObjectRef"));
    // The origin box is read through its own name, not through a label.
    QCOMPARE(accessible(text.widget("XOffsetEdit"), QAccessible::Name), QStringLiteral("Origin X"));
}

// Each row gives the value the panel starts with, the entry it shows, the entry one step further
// down, and another value that is then written past the list.
void tst_accessibility::dropListsReadTheirEntry_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QByteArray>("otherValue");
    // Starts at Verdana, the Down key leads to System, and writing FONT_TYPE_ARIAL afterwards must
    // take the list away from System again.
    QTest::newRow("font") << QByteArray("Overlay2DText") << QByteArray("FontComboBox") << QByteArray("setFontType")
                          << QStringLiteral("Font:") << QByteArray("FONT_TYPE_VERDANA") << QStringLiteral("Verdana")
                          << QStringLiteral("System") << QByteArray("FONT_TYPE_ARIAL");
    QTest::newRow("tracked object") << QByteArray("Overlay2DText") << QByteArray("TrackedObjectRef")
                                    << QByteArray("setTrackingTarget") << QStringLiteral("Tracked Object:")
                                    << QByteArray("Transform::Camera") << QStringLiteral("Camera")
                                    << QStringLiteral("Ball") << QByteArray("");
    QTest::newRow("object 2") << QByteArray("OverlayPointToPoint") << QByteArray("Object2Ref") << QByteArray("setTail")
                              << QStringLiteral("Object 2:") << QByteArray("Transform::Camera")
                              << QStringLiteral("Camera") << QStringLiteral("Ball") << QByteArray("");
}

// The entry a list shows is its value, and on Linux its name as for Qt's own
// combo boxes, with the caption as its label; it follows the user's choice
// and a refresh.
void tst_accessibility::dropListsReadTheirEntry()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, call);
    QFETCH(QString, caption);
    QFETCH(QByteArray, value);
    QFETCH(QString, entry);
    QFETCH(QString, next);
    QFETCH(QByteArray, otherValue);
    // Puts the start value into the scene as a call, for the font row ["setFontType",
    // "FONT_TYPE_VERDANA"].
    Panel p(className.constData(), "[\"" + call + "\", \"" + value + "\"]");
    auto* box = p.widget<QComboBox>(list.constData());
    // Fetched once and asked again after each change, so its texts have to be worked out when
    // asked, not stored when it was created.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Value), entry);
#ifdef Q_OS_UNIX
    QCOMPARE(iface->text(QAccessible::Name), entry);
#endif
    // The label relation has to supply the caption here, because the name may already be taken by
    // the entry.
    QCOMPARE(announcedCaption(box), caption);

    // Shown first, because the check for an open list below relies on real visibility.
    p.view->show();
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    // An object selector opens its list on the key; Return there picks.
    if (box->view()->isVisible()) {
        // The first Down only opened the list at the current entry, Camera; this one moves on to
        // Ball, and Return takes it.
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
    }
    QCOMPARE(iface->text(QAccessible::Value), next);

    // Goes straight to the property, past the box, so the box can learn of it only through the
    // refresh below.
    QVERIFY(p.fixture.value(call.constData())->setValue(otherValue.constData()));
    p.fixture.object->touch();
    p.refresh();
    // Needed beside the next check: if neither the box nor its interface had followed, both would
    // still hold the old entry and agree with each other.
    QCOMPARE_NE(iface->text(QAccessible::Value), next);
    QCOMPARE(iface->text(QAccessible::Value), box->currentText());
}

// The value and minimum columns are what the numeric interface reports; text is the string a
// reader speaks for the same value.
void tst_accessibility::slidersReadTheValue_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("calls");
    QTest::addColumn<QByteArray>("slider");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QString>("text");
    QTest::newRow("origin x") << QByteArray("Overlay2DText") << QByteArray(R"(["setOrigin", "0.5", "0.05"])")
                              << QByteArray("XOffsetSlider") << QStringLiteral("Origin X") << 0.5 << 0.0
                              << QStringLiteral("0.5");
    // A float value reads as written, not widened to a double.
    QTest::newRow("origin y") << QByteArray("Overlay2DText") << QByteArray(R"(["setOrigin", "0.5", "0.05"])")
                              << QByteArray("YOffsetSlider") << QStringLiteral("Origin Y") << 0.05 << 0.0
                              << QStringLiteral("0.05");
    // Tracking an object widens the origin's range from 0 to 1 into -1 to 1, so -0.5 is a valid
    // value here and the expected minimum is -1.
    QTest::newRow("origin y, tracking") << QByteArray("Overlay2DImage")
                                        << QByteArray(R"(["setOrigin", "0", "-0.5"], ["setTrackingTarget", "Transform::Ball"])")
                                        << QByteArray("YOffsetSlider") << QStringLiteral("Origin Y") << -0.5 << -1.0
                                        << QStringLiteral("-0.5");
    // Between two slider steps: the value, not the step it sits at.
    QTest::newRow("scale x") << QByteArray("Overlay2DImage") << QByteArray(R"(["setScale", "0.125", "1"])")
                             << QByteArray("XSizeSlider") << QStringLiteral("Scale X") << 0.125 << 0.0
                             << QStringLiteral("0.125");
}

// Sliders read the value in its own units, in a range of the same units,
// under a name that does not repeat their role; a value set through them
// is written as a move of the slider would.
void tst_accessibility::slidersReadTheValue()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, calls);
    QFETCH(QByteArray, slider);
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(double, minimum);
    QFETCH(QString, text);
    Panel p(className.constData(), calls);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(p.widget(slider.constData()));
    QCOMPARE(iface->role(), QAccessible::Slider);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Value), text);
    QAccessibleValueInterface* v = iface->valueInterface();
    QVERIFY(v);
    // QCOMPARE allows doubles to differ by about one part in 10^12. The float 0.05 widened to a
    // double is about 0.0500000007, off by more than one part in 10^8, so the origin y row fails
    // if the value is merely widened.
    QCOMPARE(v->currentValue().toDouble(), value);
    QCOMPARE(v->minimumValue().toDouble(), minimum);
    QCOMPARE(v->maximumValue().toDouble(), 1.0);
    // The step that the scale x row falls between: 0.125 lies halfway from 0.12 to 0.13 and still
    // has to read as 0.125.
    QCOMPARE(v->minimumStepSize().toDouble(), 0.01);

    // Lies inside both ranges and is exact as a float, so reading it back involves no rounding.
    v->setCurrentValue(0.25);
    QCOMPARE(v->currentValue().toDouble(), 0.25);
    // The slider's name tells which property to check: YOffsetSlider leads to value 1 of
    // setOrigin, XSizeSlider to value 0 of setScale.
    const int component = slider.startsWith('Y') ? 1 : 0;
    // Reads the scene object itself; the slider reporting 0.25 would not show that the value was
    // written.
    QCOMPARE(p.fixture.value(slider.contains("Size") ? "setScale" : "setOrigin", component)->getVariant().getDouble(),
             0.25);
}

void tst_accessibility::colorButtonsSayTheirColor()
{
    // The components run from 0 to 1: 0.85 times 255 is 216.75, rounded to 217 or hex d9, which
    // gives the #ffd900 expected below.
    Panel p("Overlay2DText", R"(["setColor", "1 0.85 0"])");
    auto* button = p.widget<tsColorSelect>("ColorSelect");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("#ffd900"));
    QCOMPARE(announcedCaption(button), QStringLiteral("Color:"));
    // A reader works the button through this action, so the role alone is not enough.
    QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(button->setColor(QColor(0, 0, 255)));
    // The same interface as before the change, so the name has to follow the colour and not be
    // fixed at creation.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("#0000ff"));

    // Unbound, it shows no colour and says what it edits.
    tstPanelFixture none("Overlay2DText", QByteArray(), R"({ "name": "Overlay2DText", "calls": [] })");
    // The bare fixture is used because Panel's constructor takes no class definitions, and so the
    // refresh is done here. The class given has no calls, which leaves the colour button nothing
    // to bind to.
    none.refresh();
    QCOMPARE(accessible(none.widget("ColorSelect"), QAccessible::Name), QStringLiteral("Color"));
}

// The member column names a widget inside the frame, which the test expects to find directly under
// the group.
void tst_accessibility::groupsAreNamedByTheirTitle_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("germanName");
    // The origin's title is a bound caption that replaced the form's label.
    QTest::newRow("text, origin") << QByteArray("Overlay2DText") << QByteArray("OffsetsFrame")
                                  << QByteArray("XOffsetEdit") << QStringLiteral("Origin") << QStringLiteral("Ursprung");
    // The title is the same word in both languages, so this row checks the group and its name but
    // cannot show the change to German.
    QTest::newRow("text, text") << QByteArray("Overlay2DText") << QByteArray("TextFrame")
                                << QByteArray("FontComboBox") << QStringLiteral("Text") << QStringLiteral("Text");
    QTest::newRow("image, origin") << QByteArray("Overlay2DImage") << QByteArray("OffsetsFrame")
                                   << QByteArray("YOffsetSlider") << QStringLiteral("Origin")
                                   << QStringLiteral("Ursprung");
}

// A titled frame reads as a group named by its title, in the language on
// show, and holds the widgets inside it.
void tst_accessibility::groupsAreNamedByTheirTitle()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, member);
    QFETCH(QString, name);
    QFETCH(QString, germanName);
    Panel p(className.constData());
    // Kept across the language change below, where the name must follow without a refresh or a new
    // interface.
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(p.widget(frame.constData()));
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), name);
    QCOMPARE(announcedCaption(p.widget(frame.constData())), name);
    // Comparing pointers works because Qt keeps one cached interface per object. The widget has to
    // sit directly under the group, not merely somewhere below it.
    QCOMPARE(QAccessible::queryAccessibleInterface(p.widget(member.constData()))->parent(), group);
    // A frame without a title stays a plain frame.
    QCOMPARE_NE(QAccessible::queryAccessibleInterface(p.widget("MainFrame"))->role(), QAccessible::Grouping);

    switchToGerman();
    QCOMPARE(group->text(QAccessible::Name), germanName);
}

// Each row's calls create one entry, since the test opens an editor in the first cell and an empty
// table has none.
void tst_accessibility::tablesAreNamedAfterTheirCaption_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("calls");
    QTest::addColumn<QByteArray>("array");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("germanName");
    QTest::newRow("images") << QByteArray("Overlay2DImage") << QByteArray(R"(["addImageFile", "a.png"])")
                            << QByteArray("ImagesArray") << QStringLiteral("Images") << QStringLiteral("Image Files")
                            << QStringLiteral("Bilder");
    QTest::newRow("points") << QByteArray("Overlay2DLineStrip") << QByteArray(R"(["addVertex", "0.1", "0.2"])")
                            << QByteArray("PointsArray") << QStringLiteral("Points") << QStringLiteral("X")
                            << QStringLiteral("Punkte");
}

// The table that takes the focus carries the array's name, also after a
// change of language; a cell's editor says its column.
void tst_accessibility::tablesAreNamedAfterTheirCaption()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, calls);
    QFETCH(QByteArray, array);
    QFETCH(QString, name);
    QFETCH(QString, column);
    QFETCH(QString, germanName);
    Panel p(className.constData(), calls);
    // The name has to be on the inner table view: that is what takes the focus, not the tsArray
    // around it.
    QTableView* table = p.widget<tsArray>(array.constData())->tableView();
    QCOMPARE(accessible(table, QAccessible::Name), name);

    p.view->show();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    table->edit(table->currentIndex());
    // The cell's editor is a child of the table's viewport; findChild searches all levels below
    // the table and so reaches it.
    auto* editor = table->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(accessible(editor, QAccessible::Name), column);
    // Closes the editor without writing the cell, so no edit is open when the language changes.
    QTest::keyClick(editor, Qt::Key_Escape);

    switchToGerman();
    // Runs the event loop until the name matches or the wait times out, so the table may take up
    // its new name a little after the language event.
    QTRY_COMPARE(accessible(table, QAccessible::Name), germanName);
}

// The test gives the panel no calls, so the subject starts without any values set by the scene.
// Both wordings are written out in full, units and punctuation included.
void tst_accessibility::widgetsDescribeTheirDefault_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("widget");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("inGerman");
    // In the wording of the host's number boxes.
    QTest::newRow("scale slider") << QByteArray("Overlay2DImage") << QByteArray("XSizeSlider")
                                  << QStringLiteral("Default value: 1.  Valid range is 0 to 1.")
                                  << QStringLiteral("Standardwert: 1.  Gültiger Bereich: 0 bis 1.");
    QTest::newRow("check box") << QByteArray("Overlay2DText") << QByteArray("ItalicCheckBox")
                               << QStringLiteral("Default value: off.") << QStringLiteral("Standardwert: aus.");
    // The entry a user sees, not the value it writes.
    QTest::newRow("drop list") << QByteArray("Overlay2DText") << QByteArray("FontComboBox")
                               << QStringLiteral("Default value: Arial.") << QStringLiteral("Standardwert: Arial.");
    // The default appears in the same hex form that the button uses for its own name.
    QTest::newRow("colour button") << QByteArray("Overlay2DText") << QByteArray("ColorSelect")
                                   << QStringLiteral("Default value: #ffffff.")
                                   << QStringLiteral("Standardwert: #ffffff.");
    // The module's own wording stays.
    QTest::newRow("origin slider") << QByteArray("Overlay2DText") << QByteArray("XOffsetSlider")
                                   << QStringLiteral("Default: 0. Valid Range is 0 to 1.")
                                   << QStringLiteral("Standard: 0. Gültiger Bereich: 0 bis 1.");
}

// Every bound widget describes its default, the sliders their range too,
// in the language on show; the description is the widget's tooltip.
void tst_accessibility::widgetsDescribeTheirDefault()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, widget);
    QFETCH(QString, description);
    QFETCH(QString, inGerman);
    Panel p(className.constData());
    QWidget* w = p.widget(widget.constData());
    QCOMPARE(accessible(w, QAccessible::Description), description);
    // Sighted users and screen readers get the same text, so the two cannot drift apart unnoticed.
    QCOMPARE(w->toolTip(), description);

    switchToGerman();
    // Unlike the group titles, the German description is asked for only after the object was
    // touched and the panel refreshed.
    p.fixture.object->touch();
    p.refresh();
    QCOMPARE(accessible(w, QAccessible::Description), inGerman);
}

void tst_accessibility::originDescriptionFollowsTheTrackedObject_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::newRow("image") << QByteArray("Overlay2DImage");
    QTest::newRow("text") << QByteArray("Overlay2DText");
}

void tst_accessibility::originDescriptionFollowsTheTrackedObject()
{
    QFETCH(QByteArray, className);
    // With an object tracked the origin may go down to -1, which is how the checks below tell the
    // two ranges apart.
    Panel p(className.constData(), R"(["setTrackingTarget", "Transform::Ball"])");
    QLineEdit* x = p.widget<QLineEdit>("XOffsetEdit");
    const QString tracked = accessible(x, QAccessible::Description);
    QVERIFY2(tracked.contains(QLatin1String("-1")), qPrintable(tracked));
    QCOMPARE(tracked, x->toolTip());

    auto* ref = p.widget<tsSingleRef>("TrackedObjectRef");
    ref->setCurrentIndex(0);
    // Setting the index from code does not emit activated, which Qt reserves for a choice by the
    // user, so the test emits it. No refresh follows: the choice itself has to bring the
    // description up to date.
    emit ref->activated(0);
    const QString untracked = accessible(x, QAccessible::Description);
    QVERIFY2(!untracked.contains(QLatin1String("-1")), qPrintable(untracked));
    QCOMPARE(untracked, x->toolTip());
}

// While refused text stands in a box, its description opens with the error instead of the usual
// default and range.
void tst_accessibility::descriptionOfAnErrorTip()
{
    Panel p("Overlay2DText");
    QLineEdit* x = p.widget<QLineEdit>("XOffsetEdit");
    x->setFocus();
    // Makes the typed digit replace the text instead of being added to it, so the box holds
    // exactly 7, outside the range of 0 to 1.
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("7"));
    // No Return was pressed and the focus has not moved, so the mark has to appear while typing.
    QCOMPARE(x->palette().color(QPalette::Text), QColor(Qt::red));
    const QString description = accessible(x, QAccessible::Description);
    QVERIFY2(description.startsWith(QLatin1String("This value is out of range.")), qPrintable(description));
}

void tst_accessibility::editorListsHaveNames()
{
    // The loader and the language object are declared before the window, so they are destroyed
    // after it.
    ModuleLoader module;
    QString error;
    QVERIFY2(module.load(QStringLiteral(KROVERLAY_MODULE_PATH), &error), qPrintable(error));
    EditorLanguage languages;
    EditorWindow window(module);
    QCOMPARE(accessible(window.objectList(), QAccessible::Name), QStringLiteral("Objects"));
    QCOMPARE(accessible(window.callTable(), QAccessible::Name), QStringLiteral("Calls"));
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("ObjectFilter"));
    QCOMPARE(accessible(filter, QAccessible::Name), QStringLiteral("Filter objects"));
    // The box's clear button shows only an icon.
    auto* clearFilter = filter->findChild<QToolButton*>();
    // The button is made by QLineEdit itself, so it is found by type and not by an object name.
    QVERIFY(clearFilter);
    QCOMPARE(accessible(clearFilter, QAccessible::Name), QStringLiteral("Clear filter"));
    auto* history = window.findChild<QUndoView*>(QStringLiteral("HistoryView"));
    QCOMPARE(accessible(history, QAccessible::Name), QStringLiteral("Undo history"));
    // Only has to be there; its wording is not pinned.
    QVERIFY(!accessible(window.objectList(), QAccessible::Description).isEmpty());
    QVERIFY2(languages.select(QStringLiteral("de"), &error), qPrintable(error));
    // As in switchToGerman, delivers the posted language change before the German names are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(accessible(window.objectList(), QAccessible::Name), QStringLiteral("Objekte"));
    QCOMPARE(accessible(window.callTable(), QAccessible::Name), QStringLiteral("Aufrufe"));
    QCOMPARE(accessible(filter, QAccessible::Name), QStringLiteral("Objekte filtern"));
    QCOMPARE(accessible(clearFilter, QAccessible::Name), QStringLiteral("Filter leeren"));
    QCOMPARE(filter->placeholderText(), QStringLiteral("Nach Name oder Klasse filtern"));
    QCOMPARE(accessible(history, QAccessible::Name), QStringLiteral("Verlauf der Änderungen"));
    QCOMPARE(history->parentWidget()->windowTitle(), QStringLiteral("Verlauf"));
    // Sets back what this test chose through EditorLanguage. cleanup removes only the two
    // translators of this class, and genericViewWidgetsHaveNames, which runs next, expects English
    // names.
    QVERIFY2(languages.select(QStringLiteral("en"), &error), qPrintable(error));
}

// Covers scene classes such as Transform and Channel beside the overlays, as the generic view is
// built from any class description.
void tst_accessibility::genericViewWidgetsHaveNames_data()
{
    QTest::addColumn<QByteArray>("className");
    for (const char* name : { "Transform", "Channel", "Overlay2DImage", "Overlay2DText" })
        QTest::newRow(name) << QByteArray(name);
}

// The host's generic view names each editor after its call, in words, and
// its value.
void tst_accessibility::genericViewWidgetsHaveNames()
{
    QFETCH(QByteArray, className);
    tstSceneFixture f(className.constData());
    // Built directly from the scene's class, without a panel made for it; the update below then
    // hands it the subject.
    tsGenericView view(f.scene.findClass(className.constData()), &f.window, &f.editor);
    view.update(f.object, nullptr);
    // Stricter than for the panels: names alone must differ here, whatever the role.
    QSet<QString> names;
    for (int i = 0; i < view.getWidgetList().count(); ++i) {
        QWidget* w = view.getWidgetList().at(i)->getWidget();
        if (qobject_cast<tsLabel*>(w))
            continue;
        const QString name = announcedCaption(w);
        // The inner brackets make a QString first; adding the class name and ": " directly would
        // be adding two char pointers, which does not compile.
        QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(w->metaObject()->className() + (": " + name)));
        names.insert(name);
    }
    // Fails a view that produced labels only, or nothing, which the loop alone would let pass.
    QVERIFY(!names.isEmpty());
    if (className == "Transform")
        QVERIFY(names.contains(QStringLiteral("Position x")));
    if (className == "Overlay2DText") {
        // Words of their own, also for the calls that drop lists edit.
        QVERIFY(names.contains(QStringLiteral("Font Type Italic")));
        // The call setFontType reads as "Font Type", its prefix dropped and its words split at the
        // capitals.
        QVERIFY(names.contains(QStringLiteral("Font Type")));
    }
}

// Supplies main with a QApplication, which widgets and the accessibility interfaces need. The moc
// include after it is required because a class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"

// SPDX-License-Identifier: MIT
// The panels in every shipped language: each caption reads whole in the
// forms' own font, section titles cover their frame's edge, German forms
// and the texts around them are German, and open panels follow a change of
// language.
#include "EditorLanguage.h"
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "krCustomViewFactory.h"
#include "tsArray.h"
#include "tsScene.h"
#include "tstPanelFixture.h"
#include "tstWhenShown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLibrary>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace {

// captionsFit_data crosses these names with two languages, giving eight rows. A panel class that
// is not listed here goes unmeasured.
const char* const panelClasses[] = { "OverlayPointToPoint", "Overlay2DLineStrip", "Overlay2DImage", "Overlay2DText" };

// The module's translations come with the module: loading it, as a host
// does, registers them.
void loadModule()
{
    // The static's initializer runs once, at the first call, and later calls reuse its result. The
    // library object is never deleted and stays for the rest of the process.
    static QLibrary* module = [] {
        auto* library = new QLibrary(QStringLiteral(KROVERLAY_MODULE_PATH));
        if (!library->load())
            qFatal("%s", qPrintable(library->errorString()));
        return library;
    }();
    Q_UNUSED(module);
}

// The module's and the host's translators for one language, installed for
// the life of the object ("en": none).
class Language
{
public:
    explicit Language(const QString& lang)
    {
        // English is the language of the source texts, so nothing is installed, and the destructor
        // finds no translator to remove.
        if (lang == QLatin1String("en"))
            return;
        // Loading comes before the loop because the first path below lies in resources that the
        // module registers.
        loadModule();
        for (const QString& file : { QStringLiteral(":/kroverlay/i18n/kroverlay_%1.qm").arg(lang),
                                     QStringLiteral(":/tshost/i18n/tshost_%1.qm").arg(lang) }) {
            auto t = std::make_unique<QTranslator>();
            if (!t->load(file))
                qFatal("no translation %s", qPrintable(file));
            // Installing does not transfer ownership, so the vector must keep the translator
            // alive. Moving the unique_ptr leaves the translator at its address, and the installed
            // pointer stays valid when the vector grows.
            QCoreApplication::installTranslator(t.get());
            translators.push_back(std::move(t));
        }
        // On an installed translator Qt posts LanguageChange to the top-level widgets. Delivering
        // those events here lets a panel that is already open change its texts before the
        // constructor returns, so a test can compare at once without running an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // Takes the translators out first and delivers the events after, so open widgets look their
    // texts up again with the German ones gone. The translators themselves are destroyed after
    // this body, with the vector.
    ~Language()
    {
        for (const auto& t : translators)
            QCoreApplication::removeTranslator(t.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private:
    std::vector<std::unique_ptr<QTranslator>> translators;
};

// A panel at a fixed view size, refreshed before a test reads texts or geometry from it. The calls
// are a JSON array of a call's name and its arguments, as in germanTexts; by default none are
// passed.
struct Opened : tstPanelFixture
{
    explicit Opened(const char* className, const QByteArray& calls = QByteArray()) : tstPanelFixture(className, calls)
    {
        view->resize(900, 600);
        refresh();
    }
    // Reads through the property system, so labels and check boxes need no cast. A widget without
    // a text property yields an empty string.
    QString text(const char* name) const { return widget(name)->property("text").toString(); }
};

// The width a caption's text may take: a check box's less its indicator and
// the spacing after it, in the style's metrics.
int textRoom(const QWidget* w)
{
    // A box 120 px wide with an indicator of 13 and a spacing of 6 leaves 101 px for its text.
    if (auto* box = qobject_cast<const QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        return box->width() - box->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, box)
               - box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, box);
    }
    // The cast is unchecked: a caller may pass only a check box or a label, which captionsFit
    // ensures by its filter. The contents rectangle already excludes the label's frame, and the
    // margin counts on both sides, so a contents width of 98 with a margin of 2 leaves 94.
    auto* label = static_cast<const QLabel*>(w);
    return label->contentsRect().width() - 2 * label->margin();
}

} // namespace

// Qt Test finds the tests as private slots. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row. The column names there must match those given to
// QFETCH.
class tst_i18n : public QObject
{
    Q_OBJECT
private slots:
    void captionsFit_data();
    void captionsFit();
    void titlesCoverTheirFrame_data();
    void titlesCoverTheirFrame();
    void germanTexts();
    void liveSwitch_data();
    void liveSwitch();
    void editorLanguageMenu();
    void editorQuestionInGerman();
    void editorLanguageFromLocale();
    void translationsComplete_data();
    void translationsComplete();
};

void tst_i18n::captionsFit_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("language");
    for (const char* lang : { "en", "de" })
        for (const char* c : panelClasses)
            QTest::addRow("%s %s", c, lang) << QByteArray(c) << QString::fromLatin1(lang);
}

void tst_i18n::captionsFit()
{
    QFETCH(QByteArray, className);
    QFETCH(QString, language);
    // Declared before the panel, so the form is built in this language, and destroyed after it, so
    // the translators outlast the panel.
    const Language lang(language);
    Opened o(className);
    // QFontInfo tells which font was really matched, not which was asked for. With a substitute
    // font the widths measured below would say nothing about the forms.
    const QFontInfo face(o.form()->font());
    QVERIFY2(face.family() == QLatin1String("Liberation Sans"),
             qPrintable(QStringLiteral("the forms' font is missing (got %1): run scripts/setup.sh").arg(face.family())));

    // Cut captions are collected rather than failed one by one, so a single run reports all of a
    // form's.
    QStringList cut;
    int captions = 0;
    for (QWidget* w : o.form()->findChildren<QWidget*>()) {
        // Keeps just the two kinds of widget that textRoom can measure.
        if (!qobject_cast<QLabel*>(w) && !qobject_cast<QCheckBox*>(w))
            continue;
        const QString text = w->property("text").toString();
        if (text.isEmpty())
            continue;
        ++captions;
        // Measured in the widget's own font, which may differ from the form's. The text counts as
        // one line: an advance of 84 in a room of 80 is cut, and so is a line taller than its
        // widget.
        const QFontMetrics metrics(w->font());
        const int advance = metrics.horizontalAdvance(text);
        if (advance > textRoom(w) || metrics.height() > w->height())
            cut << QStringLiteral("%1 \"%2\": %3 of %4 px").arg(w->objectName(), text).arg(advance).arg(textRoom(w));
    }
    // Guards against an empty pass: if the search found no captions, the list of cut ones would be
    // empty too. At least six must have been measured.
    QVERIFY(captions > 5);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void tst_i18n::titlesCoverTheirFrame_data()
{
    // The titles are object names of labels. Only the ones listed are checked, so a new section
    // needs its title added to its row.
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("point to point") << QByteArray("OverlayPointToPoint") << QStringList{ "ChannelsLabel", "PointsLabel" };
    QTest::newRow("line strip") << QByteArray("Overlay2DLineStrip") << QStringList{ "ChannelsLabel", "LineLabel" };
    QTest::newRow("image") << QByteArray("Overlay2DImage")
                           << QStringList{ "ChannelsLabel", "OriginLabel", "ScaleLabel", "ImagesLabel" };
    QTest::newRow("text") << QByteArray("Overlay2DText") << QStringList{ "ChannelsLabel", "OriginLabel", "TextLabel" };
}

// Each title is opaque and stacked above every frame whose top edge it
// straddles (a title created before its frame lay half under it).
void tst_i18n::titlesCoverTheirFrame()
{
    QFETCH(QByteArray, className);
    QFETCH(QStringList, titles);
    Opened o(className);
    for (const QString& name : titles) {
        auto* title = o.widget<QLabel>(name.toLatin1().constData());
        // Without a filled background the frame's line would show through the title's text.
        QVERIFY2(title->autoFillBackground(), qPrintable(name));
        // For sibling widgets the order of the child list is also the stacking order: a later
        // child is drawn over an earlier one, and raising or lowering a widget moves it within the
        // list.
        const QObjectList siblings = title->parentWidget()->children();
        const QRect t = title->geometry();
        bool straddles = false;
        for (QObject* s : siblings) {
            auto* frame = qobject_cast<QFrame*>(s);
            // QLabel derives from QFrame, so the labels pass the cast as well. The shape test
            // leaves the box frames, and the title itself is passed over.
            if (!frame || frame == title || frame->frameShape() != QFrame::Box)
                continue;
            const QRect f = frame->geometry();
            // With a frame at top 20 spanning 10 to 200, a title from 12 to 27 in height and 18 to
            // 80 in width straddles the edge. A title whose top is at 20 lies inside the frame and
            // does not count.
            if (t.top() < f.top() && t.bottom() > f.top() && t.left() >= f.left() && t.right() <= f.right()) {
                straddles = true;
                QVERIFY2(siblings.indexOf(title) > siblings.indexOf(frame), qPrintable(name));
            }
        }
        // A title that met no frame would have skipped the stacking check altogether, so it fails
        // here.
        QVERIFY2(straddles, qPrintable(name));
    }
}

// A German form, and the texts around it that the module and the host set.
void tst_i18n::germanTexts()
{
    const Language german(QStringLiteral("de"));
    // The tracking target decides the origin range in the tips below, -1 to 1. Without one the
    // range starts at 0, as the untracked rows of liveSwitch_data show.
    Opened image("Overlay2DImage", R"(["setTrackingTarget", "Transform::Ball"])");
    QCOMPARE(image.form()->windowTitle(), QStringLiteral("Formular1"));
    QCOMPARE(image.text("TrackedObjectLabel"), QStringLiteral("Verfolgtes Objekt:"));
    QCOMPARE(image.text("EnabledCheckBox"), QStringLiteral("Aktiv"));
    QCOMPARE(image.text("ScaleLabel"), QStringLiteral("Skalierung"));
    auto* images = image.widget<tsArray>("ImagesArray");
    QCOMPARE(images->columnTitle(0), QStringLiteral("Bilddateien"));
    // Relies on the add button being the first tool button among the array's children.
    QCOMPARE(images->findChildren<QToolButton*>().first()->toolTip(), QStringLiteral("Zeile hinzufügen (Einfg)"));
    QCOMPARE(image.widget("XOffsetSlider")->toolTip(), QStringLiteral("Standard: 0. Gültiger Bereich: -1 bis 1."));
    // The edit's tip is worded differently from the slider's and has two spaces after the default;
    // the comparison is exact.
    QCOMPARE(image.widget("XOffsetEdit")->toolTip(),
             QStringLiteral("Standardwert: 0.  Gültiger Bereich: -1 bis 1."));

    Opened strip("Overlay2DLineStrip");
    QCOMPARE(strip.text("LineLabel"), QStringLiteral("Linie"));
    QCOMPARE(strip.widget<tsArray>("PointsArray")->columnTitle(0), QStringLiteral("X"));

    // Why a scene file is refused, where it is refused.
    tsScene scene;
    QString error;
    // The key "callz" is misspelt on purpose. The load must return false and put the reason into
    // error, in German because the translators are still installed.
    QVERIFY(!scene.loadJson(R"({"objects": [{"class": "Transform", "name": "T", "callz": []}]})", &error));
    QCOMPARE(error, QStringLiteral(R"(scene: Objekt "T": unbekannter Schlüssel "callz": erwartet wird "class", "name" oder "calls")"));
}

void tst_i18n::liveSwitch_data()
{
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QByteArray>("calls");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("tip");
    // The minimum and the tip of a row belong together: a tracked object's origin runs from -1, an
    // untracked one's from 0.
    QTest::newRow("text, tracked") << QByteArray("Overlay2DText") << QByteArray(R"(["setTrackingTarget", "Transform::Ball"])")
                                   << "-1" << "Standard: 0. Gültiger Bereich: -1 bis 1.";
    QTest::newRow("text, untracked") << QByteArray("Overlay2DText") << QByteArray() << "0"
                                     << "Standard: 0. Gültiger Bereich: 0 bis 1.";
    QTest::newRow("image, tracked") << QByteArray("Overlay2DImage")
                                    << QByteArray(R"(["setTrackingTarget", "Transform::Ball"])") << "-1"
                                    << "Standard: 0. Gültiger Bereich: -1 bis 1.";
    QTest::newRow("image, untracked") << QByteArray("Overlay2DImage") << QByteArray() << "0"
                                      << "Standard: 0. Gültiger Bereich: 0 bis 1.";
}

// An open panel takes the new language at once, and keeps the origin range
// of its object through it.
void tst_i18n::liveSwitch()
{
    QFETCH(QByteArray, className);
    QFETCH(QByteArray, calls);
    QFETCH(QString, minimum);
    QFETCH(QString, tip);
    Opened o(className, calls);
    o.view->show();
    // The English tips are recorded rather than spelled out, to be compared once the language has
    // gone back.
    const QString englishTip = o.widget("XOffsetSlider")->toolTip();
    // The fade edit is looked up for the image panel only; in the text rows this string stays
    // empty and is not compared.
    const QString englishFadeTip = className == "Overlay2DImage" ? o.widget("FadeInTimeEdit")->toolTip() : QString();
    QCOMPARE(o.text("ChannelsLabel"), QStringLiteral("Channels"));
    {
        // Here the panel exists before the translators, the reverse of captionsFit. The end of
        // this block removes them and brings the English texts back.
        const Language german(QStringLiteral("de"));
        QCOMPARE(o.text("ChannelsLabel"), QStringLiteral("Kanäle"));
        QCOMPARE(o.text("EnabledCheckBox"), QStringLiteral("Aktiv"));
        // The range depends on the object, not on the language, so a retranslation that reset the
        // label to a fixed text would fail in one of the rows.
        QCOMPARE(o.text("XOffsetMinLabel"), minimum);
        QCOMPARE(o.text("YOffsetMinLabel"), minimum);
        QCOMPARE(o.widget("YOffsetSlider")->toolTip(), tip);
        // Comparing just the start lets one check serve tracked and untracked rows, whose ranges
        // differ.
        QVERIFY(o.widget("XOffsetEdit")->toolTip().startsWith(QLatin1String("Standardwert: 0.")));
        if (className == "Overlay2DImage") {
            auto* images = o.widget<tsArray>("ImagesArray");
            QVERIFY(images);
            QCOMPARE(images->columnTitle(0), QStringLiteral("Bilddateien"));
            QCOMPARE(o.widget("FadeInTimeEdit")->toolTip(), QStringLiteral("Standardwert: 0.  Gültiger Bereich: 0 oder mehr."));
        }
    }
    QCOMPARE(o.text("ChannelsLabel"), QStringLiteral("Channels"));
    QCOMPARE(o.text("XOffsetMinLabel"), minimum);
    QCOMPARE(o.widget("XOffsetSlider")->toolTip(), englishTip);
    QVERIFY(o.widget("XOffsetEdit")->toolTip().startsWith(QLatin1String("Default value: 0.")));
    if (className == "Overlay2DImage")
        QCOMPARE(o.widget("FadeInTimeEdit")->toolTip(), englishFadeTip);
}

// The Language menu switches the editor's own texts and the open panel at once.
void tst_i18n::editorLanguageMenu()
{
    // The module and the languages are declared before the window that is given references to
    // them, so they outlive it.
    ModuleLoader module;
    QString error;
    QVERIFY2(module.load(QStringLiteral(KROVERLAY_MODULE_PATH), &error), qPrintable(error));
    EditorLanguage languages;
    EditorWindow window(module);
    window.addLanguageMenu(languages);
    QVERIFY2(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error), qPrintable(error));
    window.show();
    window.select(4); // Sponsor, an image overlay
    QVERIFY(window.panel());
    auto menuTitles = [&window] {
        QStringList titles;
        for (QAction* a : window.menuBar()->actions())
            titles << a->text();
        return titles;
    };
    auto header = [&window] { return window.callTable()->horizontalHeaderItem(0)->text(); };
    // Asks the window for its panel on each call, so the check holds even if a change of language
    // replaces the panel.
    auto caption = [&window] {
        return window.panel()->findChild<QLabel*>(QStringLiteral("TrackedObjectLabel"))->text();
    };
    QCOMPARE(menuTitles(), QStringList({ "&File", "&Edit", "&View", "&Object", "&Language", "&Help" }));

    // The action is found by its object name, which stays the same whatever language its text is
    // in.
    window.findChild<QAction*>(QStringLiteral("Language_de"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(languages.current(), QStringLiteral("de"));
    QCOMPARE(menuTitles(), QStringList({ "&Datei", "&Bearbeiten", "&Ansicht", "&Objekt", "&Sprache", "&Hilfe" }));
    QCOMPARE(header(), QStringLiteral("Aufruf"));
    QCOMPARE(caption(), QStringLiteral("Verfolgtes Objekt:"));

    window.findChild<QAction*>(QStringLiteral("Language_en"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(menuTitles(), QStringList({ "&File", "&Edit", "&View", "&Object", "&Language", "&Help" }));
    QCOMPARE(header(), QStringLiteral("Call"));
    QCOMPARE(caption(), QStringLiteral("Tracked Object:"));
    // An unknown language is refused with a reason and leaves the current one in place. The
    // message is compared in English, which was selected just before.
    QVERIFY(!languages.select(QStringLiteral("xx"), &error));
    QCOMPARE(error, QStringLiteral("no translation for language xx"));
    QCOMPARE(languages.current(), QStringLiteral("en"));
}

// The unsaved-changes question is German, its buttons too (Qt's own texts).
void tst_i18n::editorQuestionInGerman()
{
    // The button texts come from Qt's own catalogue, so without that file the last comparison
    // could not hold.
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        QSKIP("Qt's German translation is not installed (qt6-translations-l10n)");
    ModuleLoader module;
    QString error;
    QVERIFY2(module.load(QStringLiteral(KROVERLAY_MODULE_PATH), &error), qPrintable(error));
    EditorLanguage languages;
    // Selected before the window is built, unlike in editorLanguageMenu, where an open window has
    // to follow.
    QVERIFY(languages.select(QStringLiteral("de"), &error));
    EditorWindow window(module);
    QVERIFY(window.openScene(QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json"), &error));
    window.show();
    // Marks the scene as changed, which is what makes closing ask the question.
    window.editor()->setModified(true);
    QString text;
    QString discard;
    // Set up before close(), which does not return until the question is answered. The texts are
    // copied out and compared later, since a failed QCOMPARE in here would leave only the lambda.
    whenShown<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        discard = box->button(QMessageBox::Discard)->text();
        box->button(QMessageBox::Cancel)->click();
    });
    // Cancel must keep the window open, so close() returns false.
    QVERIFY(!window.close());
    QCOMPARE(text, QStringLiteral("Die Szene hat ungespeicherte Änderungen. Zuerst speichern?"));
    QCOMPARE(discard, QStringLiteral("Verwerfen"));
}

// Without --lang the editor speaks the system's language; --lang en forces
// English. Screenshots of one scene show which language the panels took.
void tst_i18n::editorLanguageFromLocale()
{
    // Each picture comes from a new editor process, because the locale is taken from the
    // environment the process starts with.
    auto screenshot = [](const QStringList& arguments, const QString& lang) {
        QTemporaryDir dir;
        QProcess editor;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // These three take precedence over LANG. If the machine running the test had one set, it
        // would hide the language chosen here.
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LANG"), lang);
        editor.setProcessEnvironment(env);
        editor.start(QStringLiteral(KROVERLAY_EDITOR_PATH),
                     QStringList{ QStringLiteral("--screenshot"), dir.path() } + arguments
                         + QStringList{ QStringLiteral(KROVERLAY_EXAMPLES "/demo.scene.json") });
        // A run that takes over two minutes or exits with an error yields a null image, which the
        // check below reports.
        if (!editor.waitForFinished(120000) || editor.exitCode() != 0)
            return QImage();
        // The image is read fully into memory before the temporary folder is deleted on return.
        return QImage(dir.filePath(QStringLiteral("Score.png")));
    };
    const QImage byOption = screenshot({ QStringLiteral("--lang"), QStringLiteral("de") }, QStringLiteral("C"));
    const QImage byLocale = screenshot({}, QStringLiteral("de_DE.UTF-8"));
    const QImage forced = screenshot({ QStringLiteral("--lang"), QStringLiteral("en") }, QStringLiteral("de_DE.UTF-8"));
    const QImage english = screenshot({}, QStringLiteral("C"));
    // Has to come before the comparisons, since two null images compare equal.
    QVERIFY(!byOption.isNull() && !byLocale.isNull() && !forced.isNull() && !english.isNull());
    QCOMPARE(byLocale, byOption);
    QCOMPARE(forced, english);
    // Without this, an editor that ignored both the option and the locale would pass, as its four
    // pictures would be the same.
    QVERIFY(byOption != english);
}

void tst_i18n::translationsComplete_data()
{
    QTest::addColumn<QString>("tsFile");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("module") << "kroverlay_de.ts" << QStringList{ "widgets", "panels", "plugin" };
    QTest::newRow("host") << "tshost_de.ts" << QStringList{ "host" };
    QTest::newRow("editor") << "overlay-editor_de.ts" << QStringList{ "editor" };
}

// lupdate over a library's sources finds no text that its German
// translation lacks or leaves unfinished.
void tst_i18n::translationsComplete()
{
    QFETCH(QString, tsFile);
    QFETCH(QStringList, folders);
    // The folder above the examples is the root that the translation file and the source folders
    // are relative to.
    const QString root = QStringLiteral(KROVERLAY_EXAMPLES "/..");
    QTemporaryDir dir;
    // lupdate rewrites the file it is given, so it works on a copy and the source tree stays
    // unchanged.
    const QString copy = dir.filePath(tsFile);
    QVERIFY(QFile::copy(root + QStringLiteral("/translations/") + tsFile, copy));
    // A copied file keeps its permissions, so a read-only original would give a copy that lupdate
    // cannot write.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QStringList arguments;
    for (const QString& f : folders)
        arguments << root + QLatin1Char('/') + f;
    // Entries whose source text is gone are dropped, so a leftover one cannot fail the test.
    arguments << QStringLiteral("-no-obsolete") << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"), arguments);
    // Also covers a missing program: waiting on a process that never started returns false.
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
        QSKIP("lupdate is not available");
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ts = file.readAll();
    // Finished entries have a plain translation tag. Requiring one keeps an empty file from
    // passing the next check.
    QVERIFY(ts.contains("<translation>"));
    // lupdate adds a text it finds for the first time as unfinished, so this catches new texts as
    // well as open ones.
    QVERIFY2(!ts.contains("type=\"unfinished\""), qPrintable(QString::fromUtf8(lupdate.readAllStandardOutput())));
}

QTEST_MAIN(tst_i18n)
#include "tst_i18n.moc"

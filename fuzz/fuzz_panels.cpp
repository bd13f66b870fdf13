// SPDX-License-Identifier: MIT
// The four panels over fuzzed scenes: the overlay's class as the catalogue
// has it, or with each call the panel binds missing, repeated or not, and
// holding any number of values of any type and range; the object with any
// value texts. Every bound widget that a user could reach is then driven as
// a user would: typing, clicking, sliding, picking, ticking, editing rows
// and colours, with host refreshes between. Nothing may crash, and the scene
// must still save and load back as it was saved.
#include "fuzzText.h"
#include "fuzzWidgets.h"
#include "krCustomViewFactory.h"
#include "tessoraWindow.h"
#include "tsArray.h"
#include "tsClassInfo.h"
#include "tsColorSelect.h"
#include "tsCustomView.h"
#include "tsCustomWidget.h"
#include "tsObject.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFocusEvent>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// One overlay class under test. The list owns no elements; its backing array lives as long as the
// object it was first initialised for, so use entries by reference and do not build them in a
// function and return them.
struct PanelClass
{
    // Serves as the class name in the generated scene and as the key for looking the class up
    // again, so both uses must stay the same text.
    const char* name;
    std::initializer_list<const char*> calls; // the calls its panel binds
};

// One input byte, modulo the number of entries, picks the entry. Reordering or inserting entries
// therefore changes what stored inputs mean. The factory must make a panel for every name here,
// since a null panel counts as a failure.
const PanelClass panelClasses[] = {
    { "Overlay2DImage",
      { "setTrackingTarget", "setEnable", "addChannel", "setOrigin", "setScale", "addImageFile", "setDisplayTime",
        "setFadeInDuration", "setFadeOutDuration", "setBlinkingEnable" } },
    { "Overlay2DLineStrip", { "setTrackingTarget", "setEnable", "addChannel", "addVertex", "setBlinkingEnable", "setColor" } },
    { "Overlay2DText",
      { "setTrackingTarget", "addChannel", "setEnable", "setOrigin", "setString", "setFontType", "setFontTypeHeight",
        "setFontTypeItalic", "setBlinkingEnable", "setColor" } },
    { "OverlayPointToPoint",
      { "setEnable", "addChannel", "setHead", "setTail", "setColor", "setDisplayDistanceEnable", "setBlinkingEnable" } },
};

// Each name needs a non-empty row in the table of plausibleText: a missing row reads as an empty
// list, and the modulo by its size would then divide by zero.
const char* const types[] = { "int", "float", "double", "vec3f", "vec3d", "bool", "string", "enum", "ref", "color", "file" };
const char* const argNames[] = { "x", "y", "z" };

// Texts that a value of the type reads, so that most fuzzed objects load.
QString plausibleText(const QString& type, FuzzedDataProvider& in)
{
    static const QHash<QString, QStringList> texts = {
        { "int", { "0", "7", "-3", "100" } },
        { "float", { "0", "0.5", "-1", "1e3" } },
        { "double", { "0", "0.123456789012", "-0.5" } },
        { "vec3f", { "0 0 0", "1 2 3", "-0.5 0.25 1" } },
        { "vec3d", { "0 0 0", "1 2 3" } },
        { "color", { "1 1 1", "0 0.5 1" } },
        { "bool", { "true", "false" } },
        { "string", { "", "hello", "2 : 1" } },
        { "enum", { "FONT_TYPE_ARIAL", "FONT_TYPE_SYSTEM", "A" } },
        { "ref", { "", "Transform::Camera", "Transform::Ball", "Channel::Main", "Channel::Replay" } },
        { "file", { "", "a.png", "images/b.png" } },
    };
    // One byte value in eight gives wild text instead of a plausible one. Exhausted input reads as
    // 0 and lands here too, where fuzzText has nothing left to take and returns an empty text.
    if (in.ConsumeIntegral<uint8_t>() % 8 == 0)
        return QString::fromLatin1(fuzzText(in));
    const QStringList& choices = texts[type];
    return choices[in.ConsumeIntegral<uint8_t>() % choices.size()];
}

QJsonObject fuzzedArg(FuzzedDataProvider& in)
{
    QJsonObject arg;
    const QString type = QString::fromLatin1(types[in.ConsumeIntegral<uint8_t>() % std::size(types)]);
    arg.insert(QStringLiteral("type"), type);
    // 0 to 2 pick x, y or z; 3 leaves the value without a name, so unnamed values and repeated
    // names both occur.
    const uint8_t name = in.ConsumeIntegral<uint8_t>() % 4;
    if (name < 3)
        arg.insert(QStringLiteral("name"), QString::fromLatin1(argNames[name]));
    if (type == QLatin1String("ref"))
        arg.insert(QStringLiteral("class"), in.ConsumeIntegral<uint8_t>() % 2 ? QStringLiteral("Transform") : QStringLiteral("Channel"));
    if (type == QLatin1String("enum"))
        arg.insert(QStringLiteral("values"), QJsonArray({ "FONT_TYPE_ARIAL", "FONT_TYPE_SYSTEM", "A" }));
    // The low three bits switch min, max and default independently: 5, for example, gives a min
    // and a default but no max. The texts are drawn separately, so a max may lie below its min or
    // a default outside both.
    const uint8_t bounds = in.ConsumeIntegral<uint8_t>();
    if (bounds & 1)
        arg.insert(QStringLiteral("min"), plausibleText(type, in));
    if (bounds & 2)
        arg.insert(QStringLiteral("max"), plausibleText(type, in));
    if (bounds & 4)
        arg.insert(QStringLiteral("default"), plausibleText(type, in));
    return arg;
}

// The overlay's class with each bound call fuzzed, and the subject's calls.
QByteArray fuzzedScene(const PanelClass& panel, FuzzedDataProvider& in)
{
    QJsonArray classes;
    QJsonArray calls;
    // Three byte values in four describe the class in the scene itself; otherwise the class list
    // stays empty and the lookup below has to find the class without it.
    const bool ownClass = in.ConsumeIntegral<uint8_t>() % 4 != 0;
    QJsonArray classCalls;
    for (const char* call : panel.calls) {
        const uint8_t shape = in.ConsumeIntegral<uint8_t>();
        if (ownClass) {
            // The remainder of shape decides the call's form: 0 drops it, 1 turns its usual repeat
            // setting around, 2 to 7 keep the usual one. With shape 9 the remainder is 1, so
            // addChannel loses its repeat while setOrigin gains one.
            if (shape % 8 == 0)
                continue; // the class lacks the call
            QJsonObject c{ { "call", QLatin1String(call) } };
            const bool repeat = QByteArray(call).startsWith("add") ? shape % 8 != 1 : shape % 8 == 1;
            if (repeat)
                c.insert(QStringLiteral("repeat"), true);
            QJsonArray args;
            // The count is read once, in the loop's start: none to three values, whatever number
            // the panel expects of this call.
            for (int a = in.ConsumeIntegral<uint8_t>() % 4; a > 0; --a)
                args.append(fuzzedArg(in));
            c.insert(QStringLiteral("args"), args);
            classCalls.append(c);
        }
    }
    if (ownClass)
        classes.append(QJsonObject{ { "name", QLatin1String(panel.name) }, { "calls", classCalls } });

    // The subject's values: a few calls of the class, each with texts for
    // as many values as the class gives it.
    tsScene probe;
    QString error;
    const QJsonObject classOnly{ { "classes", classes }, { "objects", QJsonArray() } };
    // Loading the classes without objects lets the loader work out the schemas, which then say how
    // many texts each call needs and of which type. Classes it refuses end in an empty result,
    // which the caller takes as an input to skip.
    if (!probe.loadJson(QJsonDocument(classOnly).toJson(QJsonDocument::Compact), &error))
        return QByteArray();
    const tsClassInfo* cls = probe.findClass(panel.name);
    // At most five calls, and the same one may come up more than once, repeatable or not. The
    // checks for a missing class and for an empty call list must come before the body, which takes
    // a modulo by the number of calls.
    for (int n = in.ConsumeIntegral<uint8_t>() % 6; n > 0 && cls && !cls->getCalls().empty(); --n) {
        const tsClassInfo::Call& call = cls->getCalls()[in.ConsumeIntegral<uint8_t>() % cls->getCalls().size()];
        // An entry is the call's name followed by one text per value in schema order.
        QJsonArray entry{ QString::fromLatin1(call.name) };
        for (const tsPropValSchema& schema : call.args)
            entry.append(plausibleText(QLatin1String(tsPropValSchema::valueTypeName(schema.getValueType())), in));
        calls.append(entry);
    }
    // The first four objects are what the ref texts in plausibleText name, so renaming one leaves
    // those references without a target. The fuzz target looks the last one up by the name
    // Subject.
    const QJsonArray objects{
        QJsonObject{ { "class", "Transform" }, { "name", "Camera" } },
        QJsonObject{ { "class", "Transform" }, { "name", "Ball" } },
        QJsonObject{ { "class", "Channel" }, { "name", "Main" } },
        QJsonObject{ { "class", "Channel" }, { "name", "Replay" } },
        QJsonObject{ { "class", QLatin1String(panel.name) }, { "name", "Subject" }, { "calls", calls } },
    };
    return QJsonDocument(QJsonObject{ { "classes", classes }, { "objects", objects } }).toJson(QJsonDocument::Compact);
}

void sendFocus(QWidget* w, QEvent::Type type)
{
    // The event goes straight to the widget's handlers, which works for a window that is never
    // shown. The application's real focus does not move.
    QFocusEvent event(type, Qt::TabFocusReason);
    QCoreApplication::sendEvent(w, &event);
}

void typeInto(QLineEdit* edit, FuzzedDataProvider& in)
{
    sendFocus(edit, QEvent::FocusIn);
    // setText bypasses the validator, while insert is checked by it at every character, so the two
    // cases reach different states. Typing "-1" singly also passes through "-", a text that is not
    // yet a number.
    switch (in.ConsumeIntegral<uint8_t>() % 4) {
    case 0: edit->setText(QString::fromLatin1(fuzzText(in))); break;
    case 1:
        for (char c : fuzzText(in))
            edit->insert(QString(QLatin1Char(c)));
        break;
    case 2:
        for (int n = in.ConsumeIntegral<uint8_t>() % 4; n > 0; --n)
            edit->backspace();
        break;
    default:
        edit->selectAll();
        edit->del();
        break;
    }
    // Emitted by hand, so the handlers also run on text the validator does not accept; on a real
    // Return key QLineEdit keeps these signals back for such text.
    if (in.ConsumeIntegral<uint8_t>() % 2)
        emit edit->returnPressed();
    emit edit->editingFinished();
    sendFocus(edit, QEvent::FocusOut);
}

// One edit of the kind the widget takes.
void drive(tsCustomWidget* bound, FuzzedDataProvider& in)
{
    QWidget* w = bound->getWidget();
    if (!w->isEnabled())
        return; // a user cannot reach it
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        typeInto(edit, in);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        check->click();
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
        // Odd values trigger a slider action, 1 to 7, leaving out 0, which is no action: 13 gives
        // 1 + 6 = 7, SliderMove. Even values set a position from 10 below the minimum to 245 above
        // it, and QSlider pulls what is out of range back to its limits.
        const uint8_t how = in.ConsumeIntegral<uint8_t>();
        if (how % 2)
            slider->triggerAction(QAbstractSlider::SliderAction(1 + how / 2 % 7));
        else
            slider->setValue(slider->minimum() + int(in.ConsumeIntegral<uint8_t>()) - 10);
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        // Between four steps down and four up; 0 steps is possible as well.
        spin->stepBy(int(in.ConsumeIntegral<uint8_t>() % 9) - 4);
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // An empty box offers nothing to pick, and the modulo below needs a count above 0.
        if (combo->count() > 0) {
            const int index = in.ConsumeIntegral<uint8_t>() % combo->count();
            combo->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user. Emitting it here also covers picking the entry that is already current.
            emit combo->activated(index);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (list->count() > 0) {
            QListWidgetItem* item = list->item(in.ConsumeIntegral<uint8_t>() % list->count());
            item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    } else if (auto* array = qobject_cast<tsArray*>(w)) {
        // 0 adds a row, 1 removes one, 2 writes a cell. An empty array gets a row whatever the
        // value, which keeps the row modulo in the other branches away from zero; a table without
        // columns is left alone when a cell was asked for.
        const uint8_t how = in.ConsumeIntegral<uint8_t>() % 3;
        if (how == 0 || array->rowCount() == 0)
            array->addRow();
        else if (how == 1)
            array->removeRow(in.ConsumeIntegral<uint8_t>() % array->rowCount());
        else if (array->columnCount() > 0)
            array->setCell(in.ConsumeIntegral<uint8_t>() % array->rowCount(), in.ConsumeIntegral<uint8_t>() % array->columnCount(), fuzzText(in));
    } else if (auto* color = qobject_cast<tsColorSelect*>(w)) {
        color->setColor(QColor(in.ConsumeIntegral<uint8_t>(), in.ConsumeIntegral<uint8_t>(), in.ConsumeIntegral<uint8_t>()));
    }
}

[[noreturn]] void fail(const char* why, const QByteArray& scene)
{
    std::fprintf(stderr, "invariant broken: %s\nscene: %s\n", why, scene.constData());
    // Aborting makes libFuzzer report the input as a crash and keep it for replay.
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // libFuzzer calls this once before the first input, and Qt needs the application object before
    // any widget is constructed.
    return fuzzStartWidgets(argc, argv);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const PanelClass& panelClass = panelClasses[in.ConsumeIntegral<uint8_t>() % std::size(panelClasses)];
    const QByteArray json = fuzzedScene(panelClass, in);
    tsScene scene;
    QString error;
    if (json.isEmpty() || !scene.loadJson(json, &error))
        return 0; // refused scenes are the scene fuzzer's
    tsObject* subject = scene.findObject("Subject");
    tessoraWindow window;
    tsToolBasedEditor editor(&scene);
    // The panel is handed the window and the editor, and the editor the scene. Being declared
    // last, the panel is destroyed first, while all three still exist; keep this order.
    std::unique_ptr<tsCustomView> panel(krCustomViewFactory::create(subject->getClassInfo(), &window, &editor));
    if (!panel)
        fail("no panel for an overlay class", json);
    // This first update gives the panel its object; the later ones in the loop pass null and only
    // refresh.
    panel->update(subject, nullptr);
    const tsWidgetList& widgets = panel->getWidgetList();
    // Stopping when the bytes run out matters because further reads would give 0 and keep driving
    // the first widget. The limit of 64 bounds the time a long input takes.
    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        drive(widgets.at(in.ConsumeIntegral<uint8_t>() % widgets.count()), in);
        if (in.ConsumeIntegral<uint8_t>() % 4 == 0)
            panel->update(nullptr, nullptr);
    }

    QString refused;
    const QByteArray saved = scene.toJson(&refused);
    if (saved.isNull()) {
        // A text no file can keep as it is (typed with a lone surrogate) is
        // refused with a message, never written changed.
        if (refused.isEmpty())
            fail("the edited scene is not written and nothing says why", json);
        return 0;
    }
    tsScene again;
    if (!again.loadJson(saved, &error))
        fail(qPrintable(QStringLiteral("the edited scene does not load again: ") + error), saved);
    // Compares one saved text with the next, byte for byte, and not with the generated scene,
    // whose layout and value spellings need not match what the scene writes.
    if (again.toJson() != saved)
        fail("the edited scene reloads differently", saved);
    return 0;
}

// SPDX-License-Identifier: MIT
// What the editor costs as its scene grows, on the real window: selecting an
// overlay until its panel is painted, the object commands and their undo,
// removing every text overlay at once and its undo,
// undo of steps on objects far apart, a keystroke in the object list's
// filter box, each panel's open and its refresh after a change against the
// same in a scene of eight objects, and an image
// panel whose channel list ticks as many entries as there are channels; with
// --strip=N, one cell edit in a line strip of N points added to the scene.
// One scene size a process (--objects=N): a scene held by an earlier run
// would slow the allocations of the next and flatter the growth. After the
// runs it prints a target line for each figure and each repetition.
#include "BenchFlags.h"
#include "BenchTargets.h"
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "SyntheticScene.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsProperty.h"
#include "tsPropVal.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListView>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QUndoStack>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

int objects = 1000;
// With --strip=N the scene also holds a line strip of N points.
int stripPoints = 0;

// The scene with a line strip of that many points as its last object.
QByteArray withStrip(QByteArray scene, int points)
{
    QByteArray strip = R"(,
{ "class": "Overlay2DLineStrip", "name": "LongStrip", "calls": [ ["addChannel", "Channel::C0"])";
    for (int i = 0; i < points; ++i)
        strip += R"(, ["addVertex", ")" + QByteArray::number(i * 0.0001) + R"(", "0.5"])";
    strip += " ] }";
    // Where the list of objects closes.
    return scene.insert(scene.lastIndexOf("\n]"), strip);
}

// The editor on the synthetic scene of the process's size, shown offscreen;
// beside it, the scene of eight objects that panels are compared in.
struct Fixture
{
    Fixture()
    {
        QString error;
        if (!small.loadJson(smallSyntheticScene(), &error))
            qFatal("%s", qPrintable(error));
        if (!module.load(QStringLiteral(KROVERLAY_MODULE_PATH), &error))
            qFatal("%s", qPrintable(error));
        window = std::make_unique<EditorWindow>(module);
        path = dir.filePath(QStringLiteral("scene.scene.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(stripPoints ? withStrip(syntheticScene(objects), stripPoints) : syntheticScene(objects)) < 0)
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        if (!window->openScene(path, &error))
            qFatal("%s", qPrintable(error));
        window->resize(1200, 800);
        window->show();
        QCoreApplication::processEvents();
    }
    int row(const char* name) const { return window->scene()->indexOfObject(window->scene()->findObject(name)); }
    QAction* action(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QLatin1String(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    // The object list narrowed as typing text in its filter box narrows it;
    // false for a window without the box.
    bool filter(const QString& text)
    {
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("ObjectFilter"));
        if (!box)
            return false;
        box->setText(text);
        settle();
        return true;
    }
    // What the window would do before its next frame: run what it posted, paint.
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window->repaint();
    }

    QTemporaryDir dir;
    QString path;
    ModuleLoader module;
    std::unique_ptr<EditorWindow> window;
    tsScene small;
    tsToolBasedEditor smallEditor{ &small };
};

Fixture* fixture = nullptr;

using clock = std::chrono::steady_clock;

double ms(clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Two overlays far apart in the list, in turn, each until the panel is painted.
void selection(benchmark::State& state)
{
    Fixture& f = *fixture;
    const int rows[] = { f.row("Image0"), f.row("Text2") };
    int i = 0;
    for (auto _ : state) {
        f.window->select(rows[++i & 1]);
        f.settle();
    }
}

// Every text overlay selected at once (the filter box naming them, then
// Ctrl+A), until their panel is painted: objects of one class are edited
// together, so each widget compares their values; then one overlay again,
// untimed.
void selectAll(benchmark::State& state)
{
    Fixture& f = *fixture;
    if (!f.filter(QStringLiteral("Text"))) {
        state.SkipWithError("no filter box");
        return;
    }
    for (auto _ : state) {
        f.window->objectList()->selectAll();
        f.settle();
        state.PauseTiming();
        f.window->select(0);
        f.settle();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(f.window->objectList()->model()->rowCount());
    f.filter(QString());
}

// A command on the object in the middle of the scene, then its undo, each
// timed on its own until the window is painted.
template <typename Command>
void commandAndUndo(benchmark::State& state, Command command)
{
    Fixture& f = *fixture;
    clock::duration doing{};
    clock::duration undoing{};
    for (auto _ : state) {
        f.window->select(f.row("Image0"));
        f.settle();
        const auto start = clock::now();
        command(f);
        f.settle();
        const auto between = clock::now();
        f.action("actionUndo")->trigger();
        f.settle();
        undoing += clock::now() - between;
        doing += between - start;
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["command_ms"] = ms(doing) / iterations;
    state.counters["undo_ms"] = ms(undoing) / iterations;
}

// Every text overlay removed at once (the filter box naming them, Ctrl+A,
// Delete) until the window is painted, then the removal undone, each timed
// on its own; the selection is made untimed (editor/select_all times it).
// A command on every text overlay (filter, Ctrl+A) and its undo, each until
// painted; counted is how many objects it took out or added.
void onAllTexts(benchmark::State& state, const char* actionName, const char* counted)
{
    Fixture& f = *fixture;
    if (!f.filter(QStringLiteral("Text"))) {
        state.SkipWithError("no filter box");
        return;
    }
    clock::duration doing{};
    clock::duration undoing{};
    int changed = 0;
    for (auto _ : state) {
        f.window->objectList()->selectAll();
        f.settle();
        const int before = f.window->scene()->getNumObjects();
        const auto start = clock::now();
        f.action(actionName)->trigger();
        f.settle();
        const auto between = clock::now();
        changed = std::abs(before - f.window->scene()->getNumObjects());
        f.action("actionUndo")->trigger();
        f.settle();
        undoing += clock::now() - between;
        doing += between - start;
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters[counted] = double(changed);
    state.counters["command_ms"] = ms(doing) / iterations;
    state.counters["undo_ms"] = ms(undoing) / iterations;
    f.filter(QString());
}

void removeAll(benchmark::State& state)
{
    onAllTexts(state, "actionRemove", "removed");
}

void duplicateAll(benchmark::State& state)
{
    onAllTexts(state, "actionDuplicate", "duplicated");
}

void duplicate(benchmark::State& state)
{
    commandAndUndo(state, [](Fixture& f) { f.action("actionDuplicate")->trigger(); });
}

void add(benchmark::State& state)
{
    commandAndUndo(state, [](Fixture& f) { f.window->editor()->addObject("Overlay2DText"); });
}

void rename(benchmark::State& state)
{
    commandAndUndo(state, [](Fixture& f) {
        QString error;
        f.window->editor()->renameObject(f.window->scene()->findObject("Image0"), "Renamed", &error);
    });
}

void remove(benchmark::State& state)
{
    commandAndUndo(state, [](Fixture& f) { f.action("actionRemove")->trigger(); });
}

// Value steps on objects at both ends of the scene, undone and redone in
// turn through the window, which shows each step's object.
void undoAcross(benchmark::State& state)
{
    Fixture& f = *fixture;
    tsToolBasedEditor* editor = f.window->editor();
    const int last = (objects - 4 - std::max(1, (objects - 4) / 2)) - 1;
    const QByteArray names[] = { "Text2", "Text" + QByteArray::number(last - (last - 2) % 4) };
    for (const QByteArray& name : names) {
        tsObject* o = f.window->scene()->findObject(name.constData());
        tsPropVal* value = o->getEntry("setString", 0)->getPropVal(0);
        value->setValue("changed");
        editor->notifyValueChange(value, nullptr);
        editor->endEdit();
    }
    QUndoStack* stack = editor->undoStack();
    QAction* undo = f.action("actionUndo");
    QAction* redo = f.action("actionRedo");
    for (auto _ : state) {
        undo->trigger();
        f.settle();
        redo->trigger();
        f.settle();
    }
    state.counters["steps"] = double(stack->count());
}

// A name typed into the object list's filter box and taken back, a key at a
// time, each key until the window is painted: keys that narrow the list and
// keys that widen it again, in turn.
void filterKeystroke(benchmark::State& state)
{
    Fixture& f = *fixture;
    auto* box = f.window->findChild<QLineEdit*>(QStringLiteral("ObjectFilter"));
    if (!box) {
        state.SkipWithError("no filter box");
        return;
    }
    f.window->select(f.row("Image0"));
    f.settle();
    const QString word = QStringLiteral("image1");
    const qsizetype keys = 2 * word.size();
    clock::duration slowest{};
    qsizetype at = 0;
    for (auto _ : state) {
        const auto start = clock::now();
        const bool typing = at < word.size();
        QKeyEvent key(QEvent::KeyPress, typing ? Qt::Key(word.at(at).toUpper().unicode()) : Qt::Key_Backspace,
                      Qt::NoModifier, typing ? word.mid(at, 1) : QString());
        QCoreApplication::sendEvent(box, &key);
        f.settle();
        slowest = std::max(slowest, clock::now() - start);
        at = (at + 1) % keys;
    }
    state.counters["slowest_ms"] = ms(slowest);
    box->clear();
    f.settle();
}

// Every object of the scene selected (Ctrl+A in the list) and copied to the
// clipboard as scene text.
void copyAll(benchmark::State& state)
{
    Fixture& f = *fixture;
    f.window->objectList()->selectAll();
    f.settle();
    for (auto _ : state) {
        f.action("actionCopy")->trigger();
        f.settle();
    }
    f.window->select(f.row("Image0"));
    f.settle();
}

// A thousand transforms (or all there are) copied and pasted into the scene
// that holds them, so that every pasted object takes a new name, until
// painted; then undone.
void pasteThousand(benchmark::State& state)
{
    Fixture& f = *fixture;
    QListView* list = f.window->objectList();
    const QModelIndex first = list->model()->index(f.row("T0"), 0);
    const int count = std::min(1000, (objects - 4) / 2);
    const QModelIndex last = list->model()->index(f.row("T0") + count - 1, 0);
    list->selectionModel()->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
    f.settle();
    f.action("actionCopy")->trigger();
    clock::duration pasting{};
    for (auto _ : state) {
        const auto start = clock::now();
        f.action("actionPaste")->trigger();
        f.settle();
        pasting += clock::now() - start;
        f.action("actionUndo")->trigger();
        f.settle();
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["paste_us_per_object"] = ms(pasting) * 1e3 / iterations / count;
}

// An image panel whose channel list shows every channel of a scene of as
// many channels, all of them ticked: opened and painted.
void channelList(benchmark::State& state)
{
    QByteArray json = "{ \"objects\": [\n";
    QByteArray calls;
    for (int c = 0; c < objects; ++c) {
        json += "{ \"class\": \"Channel\", \"name\": \"C" + QByteArray::number(c) + "\" },\n";
        calls += QByteArray(c ? ", " : "") + "[\"addChannel\", \"Channel::C" + QByteArray::number(c) + "\"]";
    }
    json += "{ \"class\": \"Overlay2DImage\", \"name\": \"Image\", \"calls\": [ " + calls + " ] } ] }\n";
    tsScene scene;
    QString error;
    if (!scene.loadJson(json, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    tsToolBasedEditor editor(&scene);
    tsObject* image = scene.findObject("Image");
    for (auto _ : state) {
        std::unique_ptr<tsCustomView> panel(fixture->module.create(image->getClassInfo(), fixture->window.get(), &editor));
        panel->update(image, nullptr);
        panel->resize(600, 800);
        panel->show();
        panel->repaint();
        panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The overlays both scenes hold, one of each class, named alike.
const char* const overlays[] = { "Image0", "Strip1", "Text2", "Line3" };

// A panel for the object, made through the module's factory as the window
// makes it, with its first update.
std::unique_ptr<tsCustomView> openPanel(tsObject* object, tsToolBasedEditor* editor)
{
    std::unique_ptr<tsCustomView> panel(fixture->module.create(object->getClassInfo(), fixture->window.get(), editor));
    if (!panel)
        qFatal("no panel for %s", object->getName());
    panel->update(object, nullptr);
    return panel;
}

// Times small, then large, once each iteration, each on its own, so that
// both see the same moments of a shared machine; the counters give each
// side's time and large / small.
template <typename Small, typename Large>
void inTurn(benchmark::State& state, Small small, Large large)
{
    clock::duration smallTime{};
    clock::duration largeTime{};
    for (auto _ : state) {
        const auto start = clock::now();
        small();
        const auto between = clock::now();
        large();
        largeTime += clock::now() - between;
        smallTime += between - start;
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["small_us"] = std::chrono::duration<double, std::micro>(smallTime).count() / iterations;
    state.counters["large_us"] = std::chrono::duration<double, std::micro>(largeTime).count() / iterations;
    state.counters["ratio"] = double(largeTime.count()) / double(std::max<clock::rep>(smallTime.count(), 1));
}

// A panel opened (factory and first update) and closed, in the scene of
// eight objects and in this process's scene in turn.
void panelOpen(benchmark::State& state, const char* name)
{
    Fixture& f = *fixture;
    tsObject* small = f.small.findObject(name);
    tsObject* large = f.window->scene()->findObject(name);
    auto open = [](tsObject* o, tsToolBasedEditor* editor) {
        openPanel(o, editor).reset();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    inTurn(state, [&] { open(small, &f.smallEditor); }, [&] { open(large, f.window->editor()); });
}

// An open panel's refresh after its object changed (the revision moved on,
// as a write moves it), in the scene of eight objects and in this process's
// scene in turn.
void panelRefresh(benchmark::State& state, const char* name)
{
    Fixture& f = *fixture;
    tsObject* small = f.small.findObject(name);
    tsObject* large = f.window->scene()->findObject(name);
    const std::unique_ptr<tsCustomView> smallPanel = openPanel(small, &f.smallEditor);
    const std::unique_ptr<tsCustomView> largePanel = openPanel(large, f.window->editor());
    auto refresh = [](tsObject* o, tsCustomView* panel) {
        o->touch();
        panel->update(nullptr, nullptr);
    };
    inTurn(state, [&] { refresh(small, smallPanel.get()); }, [&] { refresh(large, largePanel.get()); });
}

// One cell of the strip's point table typed into and committed, as the
// cell editor commits it, until the window is painted.
void stripCellEdit(benchmark::State& state)
{
    Fixture& f = *fixture;
    f.window->select(f.row("LongStrip"));
    f.settle();
    auto* table = f.window->panel() ? f.window->panel()->findChild<QTableView*>() : nullptr;
    if (!table) {
        state.SkipWithError("no point table");
        return;
    }
    const QModelIndex cell = table->model()->index(stripPoints / 2, 1);
    const QString texts[] = { QStringLiteral("0.25"), QStringLiteral("0.75") };
    int i = 0;
    for (auto _ : state) {
        table->model()->setData(cell, texts[++i & 1], Qt::EditRole);
        f.settle();
    }
}

// Each repetition's time and counters, in the order they ran.
class Collector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            milliseconds[name].push_back(run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3);
            for (const auto& counter : run.counters)
                counters[name][counter.first].push_back(counter.second.value);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::vector<double>& time(const std::string& name) const { return find(milliseconds, name); }
    const std::vector<double>& counter(const std::string& name, const std::string& counterName) const
    {
        const auto it = counters.find(name);
        return it == counters.end() ? none : find(it->second, counterName);
    }

private:
    static const std::vector<double>& find(const std::map<std::string, std::vector<double>>& figures, const std::string& name)
    {
        const auto it = figures.find(name);
        return it == figures.end() ? none : it->second;
    }
    static inline const std::vector<double> none;
    std::map<std::string, std::vector<double>> milliseconds;
    std::map<std::string, std::map<std::string, std::vector<double>>> counters;
};

// One target line for each repetition's figure; a figure that was not
// measured gets one line, not met.
void target(TargetLines& out, const std::string& what, const std::vector<double>& figures, double limit, const char* unit,
            double scale = 1.0)
{
    const std::string line = what + ", " + std::to_string(objects) + " objects";
    const std::string bound = printed("<= %g%s%s", limit, *unit ? " " : "", unit);
    if (figures.empty())
        out.add(line, "not measured", bound, false);
    for (double figure : figures) {
        figure *= scale;
        out.add(line, printed("%.2f%s%s", figure, *unit ? " " : "", unit), bound, figure > 0 && figure <= limit);
    }
}

void printTargets(const Collector& c, TargetLines& out)
{
    if (stripPoints) {
        target(out, "one cell edit in a line strip of " + std::to_string(stripPoints) + " points, until painted",
               c.time("editor/strip_cell_edit"), 16, "ms");
        return;
    }
    target(out, "select an overlay until its panel is painted", c.time("editor/select"), 16, "ms");
    target(out, "select all text overlays (filter, Ctrl+A) until their panel is painted", c.time("editor/select_all"), 100, "ms");
    target(out, "remove every text overlay (filter, Ctrl+A, Delete) until painted", c.counter("editor/remove_all", "command_ms"),
           1000, "ms");
    target(out, "undo of removing every text overlay until painted", c.counter("editor/remove_all", "undo_ms"), 1000, "ms");
    target(out, "duplicate every text overlay (filter, Ctrl+A, Ctrl+D) until painted",
           c.counter("editor/duplicate_all", "command_ms"), 1000, "ms");
    target(out, "undo of duplicating every text overlay until painted", c.counter("editor/duplicate_all", "undo_ms"), 1000,
           "ms");
    for (const char* command : { "duplicate", "add", "rename", "remove" }) {
        const std::string name = std::string("editor/") + command;
        target(out, std::string(command) + " until painted", c.counter(name, "command_ms"), 50, "ms");
        target(out, std::string("undo of ") + command + " until painted", c.counter(name, "undo_ms"), 50, "ms");
    }
    target(out, "undo and redo of steps on objects far apart, a step", c.time("editor/undo_across"), 16, "ms", 0.5);
    for (const char* name : overlays) {
        const tsObject* o = fixture->small.findObject(name);
        const std::string className = o->getClassInfo()->getName();
        target(out, "panel open / in 8 objects, " + className, c.counter("panel/open/" + className, "ratio"), 3, "");
        target(out, "panel refresh after a change / in 8 objects, " + className,
               c.counter("panel/refresh/" + className, "ratio"), 3, "");
    }
    target(out, "a keystroke in the object filter until painted", c.time("editor/filter_keystroke"), 16, "ms");
    // Linear in the objects: the same time for each, at any scene size.
    target(out, "copy of every object, per object", c.time("editor/copy_all"), 20, "µs", 1e3 / objects);
    target(out, "paste of 1000 transforms into the scene holding them, per object",
           c.counter("editor/paste_thousand", "paste_us_per_object"), 500, "µs");
    // Linear in the channels: the same time for each, at any scene size.
    target(out, "channel list, open and paint, per channel ticked", c.time("editor/channel_list"), 20, "µs", 1e3 / objects);
}

void registerSceneBenchmarks()
{
    benchmark::RegisterBenchmark("editor/select", selection)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/select_all", selectAll)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/remove_all", removeAll)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/duplicate_all", duplicateAll)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/duplicate", duplicate)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/add", add)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/rename", rename)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/remove", remove)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/undo_across", undoAcross)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/filter_keystroke", filterKeystroke)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/copy_all", copyAll)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/paste_thousand", pasteThousand)->Unit(benchmark::kMillisecond);
    for (const char* name : overlays) {
        const std::string className = fixture->small.findObject(name)->getClassInfo()->getName();
        benchmark::RegisterBenchmark(("panel/open/" + className).c_str(), panelOpen, name)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("panel/refresh/" + className).c_str(), panelRefresh, name)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("editor/channel_list", channelList)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const char* n = takeFlag(argc, argv, "--objects"))
        objects = std::max(8, std::atoi(n));
    if (const char* n = takeFlag(argc, argv, "--strip"))
        stripPoints = std::max(1, std::atoi(n));
    const char* targetsPath = takeFlag(argc, argv, "--targets");
    QApplication app(argc, argv);
    // The window keeps its layout and recent files; a run leaves the user's alone.
    QStandardPaths::setTestModeEnabled(true);
    Fixture f;
    fixture = &f;

    if (stripPoints)
        benchmark::RegisterBenchmark("editor/strip_cell_edit", stripCellEdit)->Unit(benchmark::kMillisecond);
    else
        registerSceneBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    TargetLines targets(targetsPath);
    printTargets(collector, targets);
    benchmark::Shutdown();
    return 0;
}


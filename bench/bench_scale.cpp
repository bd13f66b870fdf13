// SPDX-License-Identifier: MIT
// What the editor costs as its scene grows, on the real window: selecting an
// overlay until its panel is painted, the object commands and their undo,
// undo of steps on objects far apart, a keystroke in the object list's
// filter box, and an image panel whose channel list ticks as many entries as
// there are channels; with --strip=N, one cell edit
// in a line strip of N points. One scene size a process
// (--objects=N): a scene held by an earlier run would slow the allocations
// of the next and flatter the growth. After the runs it prints a target line
// for each figure.
#include "BenchFlags.h"
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "SyntheticScene.h"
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
// With --strip=N the scene is one line strip of N points instead.
int stripPoints = 0;

QByteArray stripScene(int points)
{
    QByteArray json = R"({ "objects": [ { "class": "Channel", "name": "Main" },
        { "class": "Overlay2DLineStrip", "name": "Strip", "calls": [ ["addChannel", "Channel::Main"])";
    for (int i = 0; i < points; ++i)
        json += R"(, ["addVertex", ")" + QByteArray::number(i * 0.0001) + R"(", "0.5"])";
    return json + "] } ] }\n";
}

// The editor on the synthetic scene of the process's size, shown offscreen.
struct Fixture
{
    Fixture()
    {
        QString error;
        if (!module.load(QStringLiteral(KROVERLAY_MODULE_PATH), &error))
            qFatal("%s", qPrintable(error));
        window = std::make_unique<EditorWindow>(module);
        path = dir.filePath(QStringLiteral("scene.scene.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(stripPoints ? stripScene(stripPoints) : syntheticScene(objects)) < 0)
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

// One cell of the strip's point table typed into and committed, as the
// cell editor commits it, until the window is painted.
void stripCellEdit(benchmark::State& state)
{
    Fixture& f = *fixture;
    f.window->select(f.row("Strip"));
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

class Collector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const std::string name = run.run_name.function_name;
            milliseconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            for (const auto& counter : run.counters)
                counters[name][counter.first] = counter.second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> milliseconds;
    std::map<std::string, std::map<std::string, double>> counters;
};

void target(FILE* out, const std::string& what, double figure, double limit, const char* unit = "ms")
{
    const std::string line = what + ", " + std::to_string(objects) + " objects";
    std::fprintf(out, "  %-66s %9.2f %-3s <= %g %-3s %s\n", line.c_str(), figure, unit, limit, unit,
                 figure > 0 && figure <= limit ? "met" : "NOT met");
}

void printTargets(const Collector& c, FILE* out)
{
    if (stripPoints) {
        const auto it = c.milliseconds.find("editor/strip_cell_edit");
        const double figure = it == c.milliseconds.end() ? 0.0 : it->second;
        std::fprintf(out, "  %-66s %9.2f ms  <= 16 ms  %s\n",
                     ("one cell edit in a line strip of " + std::to_string(stripPoints) + " points, until painted").c_str(),
                     figure, figure > 0 && figure <= 16 ? "met" : "NOT met");
        return;
    }
    auto at = [&c](const char* name) {
        const auto it = c.milliseconds.find(name);
        return it == c.milliseconds.end() ? 0.0 : it->second;
    };
    auto counter = [&c](const char* name, const char* counterName) {
        const auto it = c.counters.find(name);
        if (it == c.counters.end())
            return 0.0;
        const auto value = it->second.find(counterName);
        return value == it->second.end() ? 0.0 : value->second;
    };
    target(out, "select an overlay until its panel is painted", at("editor/select"), 16);
    for (const char* command : { "duplicate", "add", "rename", "remove" }) {
        const std::string name = std::string("editor/") + command;
        target(out, std::string(command) + " until painted", counter(name.c_str(), "command_ms"), 50);
        target(out, std::string("undo of ") + command + " until painted", counter(name.c_str(), "undo_ms"), 50);
    }
    target(out, "undo and redo of steps on objects far apart", at("editor/undo_across") / 2, 16);
    target(out, "a keystroke in the object filter until painted", at("editor/filter_keystroke"), 16);
    // Linear in the channels: the same time for each, at any scene size.
    target(out, "channel list, open and paint, per channel ticked", at("editor/channel_list") * 1e3 / objects, 20, "µs");
}

void registerSceneBenchmarks()
{
    benchmark::RegisterBenchmark("editor/select", selection)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/duplicate", duplicate)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/add", add)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/rename", rename)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/remove", remove)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/undo_across", undoAcross)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("editor/filter_keystroke", filterKeystroke)->Unit(benchmark::kMillisecond);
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
    FILE* out = targetsPath ? std::fopen(targetsPath, "a") : stdout;
    printTargets(collector, out ? out : stdout);
    if (out && out != stdout)
        std::fclose(out);
    benchmark::Shutdown();
    return 0;
}


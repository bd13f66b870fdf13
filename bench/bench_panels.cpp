// SPDX-License-Identifier: MIT
// What a panel costs, against two yardsticks: the bare form it embeds (the
// widgets any panel must create) and the generic inspector a host shows for
// the same object. Opening and refreshing are timed both in batches (one
// operation over and over) and alternating (the yardstick and the panel in
// turn, each timed on its own). Also line strips of 10 and 100,000 points,
// and one accepted keystroke. After the runs it prints a summary and the
// target lines (bench_scene measures scenes, each size in a process of its
// own).
//
// With --heap=FILE it times nothing: it writes the heap one open panel holds
// and the heap growth over many open/close cycles to FILE, for a later
// timing run to report (--heap_figures=FILE). Run it with glibc's thread
// cache off (GLIBC_TUNABLES=glibc.malloc.tcache_count=0): chunks held in that
// cache count as in use, which hides part of what a panel frees and holds.
#include "BenchFlags.h"
#include "BenchTargets.h"
#include "GenericInspector.h"
#include "krCustomViewFactory.h"
#include "tessoraWindow.h"
#include "tsClassInfo.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const classNames[] = { "Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText", "OverlayPointToPoint" };
const int shortStrip = 10;
const int longStrip = 100000;
const int heapCycles = 10000;

struct Session
{
    explicit Session(int vertices)
    {
        QByteArray points;
        for (int i = 0; i < vertices; ++i)
            points += R"(, ["addVertex", ")" + QByteArray::number(i * 0.0001) + R"(", "0.5"])";
        const QByteArray json = R"({ "objects": [
            { "class": "Transform", "name": "Camera" }, { "class": "Transform", "name": "Ball" },
            { "class": "Channel", "name": "Main" }, { "class": "Channel", "name": "Replay" },
            { "class": "Overlay2DImage", "name": "Overlay2DImage", "calls": [ ["addChannel", "Channel::Main"],
              ["addImageFile", "a.png"], ["addImageFile", "b.png"], ["setOrigin", "0.25", "0.5"] ] },
            { "class": "Overlay2DLineStrip", "name": "Overlay2DLineStrip", "calls": [ ["addChannel", "Channel::Main"] )"
            + points + R"( ] },
            { "class": "Overlay2DText", "name": "Overlay2DText", "calls": [ ["setTrackingTarget", "Transform::Ball"],
              ["setString", "2 : 1"] ] },
            { "class": "OverlayPointToPoint", "name": "OverlayPointToPoint", "calls": [ ["setHead", "Transform::Camera"] ] } ] })";
        QString error;
        if (!scene.loadJson(json, &error))
            qFatal("%s", qPrintable(error));
    }
    tsObject* object(const char* className) const { return scene.findObject(className); }
    tsCustomView* open(const char* className)
    {
        tsObject* o = object(className);
        tsCustomView* panel = krCustomViewFactory::create(o->getClassInfo(), &window, &editor);
        panel->update(o, nullptr);
        return panel;
    }
    GenericInspector* inspect(const char* className) { return new GenericInspector(object(className), &editor); }

    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor{ &scene };
};

// What the benchmarks share, made once while the application object lives:
// random interleaving runs each benchmark's set-up once per repetition.
struct Fixtures
{
    // changing: for benchmarks that change the objects, so that the others
    // never find an object changed since the editor last copied its values
    // (the first open after a change copies them again: all 100,000 points).
    Session& session(int vertices = 4, bool changing = false)
    {
        std::unique_ptr<Session>& s = (changing ? changingSessions : sessions)[vertices];
        if (!s)
            s = std::make_unique<Session>(vertices);
        return *s;
    }
    std::map<int, std::unique_ptr<Session>> sessions;
    std::map<int, std::unique_ptr<Session>> changingSessions;
};

Fixtures* fixtures = nullptr;

Session& session(int vertices = 4, bool changing = false)
{
    return fixtures->session(vertices, changing);
}

// The class of the form that a panel embeds, made on its own as a bare form.
const QMetaObject* formClass(const char* className)
{
    std::unique_ptr<tsCustomView> panel(session().open(className));
    return panel->viewport()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)->metaObject();
}

// One thing to time, with whatever it needs kept open while it is timed.
struct Operation
{
    std::function<void()> run;
    std::shared_ptr<QObject> held;
};
using MakeOperation = Operation (*)(const char* className);

// The benchmarks run without an event loop, but what they time posts events
// a host's loop would handle at once: an edit queues a call on the editor,
// Qt's own widgets leave parts to a deferred delete. Left to pile up, they
// make every later widget's teardown search a longer queue, and the figures
// drift upwards through the run. Each timed open and close, and each
// keystroke, hands them out as the loop would, timed with the rest.
void runPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Operation formOpen(const char* className)
{
    const QMetaObject* form = formClass(className);
    return { [form] {
                delete form->newInstance();
                runPostedEvents();
            },
             nullptr };
}

Operation inspectorOpen(const char* className)
{
    return { [className] {
                delete session().inspect(className);
                runPostedEvents();
            },
             nullptr };
}

Operation panelOpen(const char* className)
{
    return { [className] {
                delete session().open(className);
                runPostedEvents();
            },
             nullptr };
}

Operation inspectorRefreshIn(Session& s, const char* className)
{
    std::shared_ptr<GenericInspector> inspector(s.inspect(className));
    GenericInspector* i = inspector.get();
    return { [i] { i->refresh(); }, inspector };
}

Operation panelRefreshIn(Session& s, const char* className)
{
    std::shared_ptr<tsCustomView> panel(s.open(className));
    tsCustomView* p = panel.get();
    return { [p] { p->update(nullptr, nullptr); }, panel };
}

Operation inspectorRefresh(const char* className)
{
    return inspectorRefreshIn(session(), className);
}

Operation panelRefresh(const char* className)
{
    return panelRefreshIn(session(), className);
}

// The same refresh after the object changed (its revision moved on, as any
// write moves it): the panel's widgets then read their values again, where
// the refresh above finds them as they were. The inspector compares texts
// either way.
Operation afterAChange(Operation (*refreshIn)(Session&, const char*), const char* className)
{
    Session& s = session(4, true);
    const Operation refresh = refreshIn(s, className);
    tsObject* o = s.object(className);
    return { [run = refresh.run, o] {
                o->touch();
                run();
            },
             refresh.held };
}

Operation inspectorRefreshChanged(const char* className)
{
    return afterAChange(inspectorRefreshIn, className);
}

Operation panelRefreshChanged(const char* className)
{
    return afterAChange(panelRefreshIn, className);
}

void batch(benchmark::State& state, MakeOperation make, const char* className)
{
    const Operation operation = make(className);
    for (auto _ : state)
        operation.run();
}

// The yardstick and the panel in turn, each timed on its own, so that both
// see the same moment of a noisy machine; the ratio is panel / yardstick.
void alternating(benchmark::State& state, MakeOperation yardstick, MakeOperation panel, const char* className)
{
    const Operation first = yardstick(className);
    const Operation second = panel(className);
    using clock = std::chrono::steady_clock;
    clock::duration firstTime{};
    clock::duration secondTime{};
    for (auto _ : state) {
        const auto start = clock::now();
        first.run();
        const auto between = clock::now();
        second.run();
        secondTime += clock::now() - between;
        firstTime += between - start;
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["yardstick_us"] = std::chrono::duration<double, std::micro>(firstTime).count() / iterations;
    state.counters["panel_us"] = std::chrono::duration<double, std::micro>(secondTime).count() / iterations;
    state.counters["ratio"] = double(secondTime.count()) / double(std::max<clock::rep>(firstTime.count(), 1));
}

void originKeystroke(benchmark::State& state)
{
    std::unique_ptr<tsCustomView> panel(session(4, true).open("Overlay2DImage"));
    auto* x = panel->findChild<QLineEdit*>(QStringLiteral("XOffsetEdit"));
    const QString texts[] = { QStringLiteral("0.5"), QStringLiteral("0.25") };
    int i = 0;
    for (auto _ : state) {
        x->setText(texts[++i & 1]);
        runPostedEvents();
    }
}

void lineStripOpen(benchmark::State& state)
{
    Session& s = session(int(state.range(0)));
    for (auto _ : state) {
        delete s.open("Overlay2DLineStrip");
        runPostedEvents();
    }
}

void lineStripRefresh(benchmark::State& state)
{
    std::unique_ptr<tsCustomView> panel(session(int(state.range(0))).open("Overlay2DLineStrip"));
    for (auto _ : state)
        panel->update(nullptr, nullptr);
}

void lineStripRefreshChanged(benchmark::State& state)
{
    Session& s = session(int(state.range(0)), true);
    std::unique_ptr<tsCustomView> panel(s.open("Overlay2DLineStrip"));
    tsObject* o = s.object("Overlay2DLineStrip");
    for (auto _ : state) {
        o->touch();
        panel->update(nullptr, nullptr);
    }
}

// Collects each benchmark's median time per iteration and the medians of its
// counters, to print the summary afterwards.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    // Colours only on a terminal: a log or a pipe gets plain text.
    SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Without the "/repeats:3" that a benchmark with repetitions of its own gets.
            const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            const bool take = (run.run_type == Run::RT_Iteration && !nanoseconds.count(name))
                || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median");
            if (!take)
                continue;
            nanoseconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            for (const auto& counter : run.counters)
                counters[name][counter.first] = counter.second.value;
            repetitions[name] = int(run.repetitions);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double ns(const std::string& name) const
    {
        const auto it = nanoseconds.find(name);
        return it == nanoseconds.end() ? 0.0 : it->second;
    }
    double us(const std::string& name) const { return ns(name) / 1e3; }
    double counter(const std::string& name, const char* counterName) const
    {
        const auto it = counters.find(name);
        if (it == counters.end())
            return 0.0;
        const auto c = it->second.find(counterName);
        return c == it->second.end() ? 0.0 : c->second;
    }
    // The fewest repetitions of the benchmarks whose names start with prefix.
    int fewestRepetitions(const std::string& prefix) const
    {
        int fewest = 0;
        for (const auto& r : repetitions) {
            if (r.first.compare(0, prefix.size(), prefix) == 0)
                fewest = fewest == 0 ? r.second : std::min(fewest, r.second);
        }
        return fewest;
    }

private:
    std::map<std::string, double> nanoseconds;
    std::map<std::string, std::map<std::string, double>> counters;
    std::map<std::string, int> repetitions;
};

double ratio(double a, double b)
{
    return b > 0 ? a / b : 0.0;
}

// The summary goes to a file when one is named, else to standard output.
class Summary
{
public:
    explicit Summary(const char* path) : file(path ? std::fopen(path, "w") : nullptr)
    {
        if (!file)
            file = stdout;
    }
    ~Summary()
    {
        if (file != stdout)
            std::fclose(file);
    }
    Summary(const Summary&) = delete;
    Summary& operator=(const Summary&) = delete;

    void line(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(2, 3)
    {
        char text[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        std::fprintf(file, "%s\n", text);
    }
    void blank() { line("%s", ""); }

private:
    FILE* file;
};

// The figures of a --heap run: "panel <class> <bytes>", "inspector <class>
// <bytes>", "growth <class> <bytes>".
struct HeapFigures
{
    bool read(const char* path)
    {
        FILE* file = path ? std::fopen(path, "r") : nullptr;
        if (!file)
            return false;
        char kind[32];
        char name[64];
        long bytes = 0;
        while (std::fscanf(file, "%31s %63s %ld", kind, name, &bytes) == 3)
            figures[std::string(kind) + ' ' + name] = bytes;
        std::fclose(file);
        return !figures.empty();
    }
    long get(const char* kind, const char* className) const
    {
        const auto it = figures.find(std::string(kind) + ' ' + className);
        return it == figures.end() ? 0 : it->second;
    }
    std::map<std::string, long> figures;
};

std::string name(const char* kind, const char* className)
{
    return std::string(kind) + '/' + className;
}

void printSummary(const SummaryReporter& r, const char* heapPath, const char* summaryPath, const char* targetsPath)
{
    Summary s(summaryPath);
#if defined(__GNUC__) && !defined(__clang__)
    s.line("Built with g++ %s and Qt %s (running on Qt %s)", __VERSION__, QT_VERSION_STR, qVersion());
#else
    s.line("Built with %s and Qt %s (running on Qt %s)", __VERSION__, QT_VERSION_STR, qVersion());
#endif
    s.blank();
    s.line("Panels in a scene of 8 objects: medians of %d repetitions or more, interleaved at random with all others; "
           "ratios as \"batches | alternating\"",
           std::min({ r.fewestRepetitions("open/"), r.fewestRepetitions("refresh/"), r.fewestRepetitions("alt/") }));
    s.line("Open (µs)               form  inspector    panel   panel/inspector    panel/form");
    for (const char* c : classNames) {
        const double form = r.us(name("open/form", c));
        const double inspector = r.us(name("open/inspector", c));
        const double panel = r.us(name("open/panel", c));
        s.line("  %-20s %7.1f  %9.1f  %7.1f      %4.2f | %4.2f   %4.2f | %4.2f", c, form, inspector, panel,
               ratio(panel, inspector), r.counter(name("alt/open_inspector_panel", c), "ratio"), ratio(panel, form),
               r.counter(name("alt/open_form_panel", c), "ratio"));
    }
    // Both sides read every value on every refresh; the bare form has no
    // values to read, so its open is the floor the refresh is set against.
    s.line("Refresh, every value read again (µs)");
    s.line("                     inspector    panel   panel/inspector    panel/form's open");
    for (const char* c : classNames) {
        const double inspector = r.us(name("refresh/inspector", c));
        const double panel = r.us(name("refresh/panel", c));
        s.line("  %-20s %7.2f  %7.2f     %5.2f | %5.2f      %5.3f | %5.3f", c, inspector, panel, ratio(panel, inspector),
               r.counter(name("alt/refresh_inspector_panel", c), "ratio"), ratio(panel, r.us(name("open/form", c))),
               r.counter(name("alt/openform_refreshpanel", c), "ratio"));
    }
    s.line("Refresh after the object changed (its revision moved on) (µs)");
    s.line("                     inspector    panel   panel/inspector    panel/form's open");
    for (const char* c : classNames) {
        const double inspector = r.us(name("refresh/changed/inspector", c));
        const double panel = r.us(name("refresh/changed/panel", c));
        s.line("  %-20s %7.2f  %7.2f     %5.2f              %5.3f", c, inspector, panel, ratio(panel, inspector),
               ratio(panel, r.us(name("open/form", c))));
    }
    s.line("Keystroke in the image panel's X origin box: %.2f µs", r.us("keystroke/Overlay2DImage"));

    const std::string stripOpen10 = "linestrip/open/" + std::to_string(shortStrip);
    const std::string stripOpenLong = "linestrip/open/" + std::to_string(longStrip);
    const std::string stripRefresh10 = "linestrip/refresh/" + std::to_string(shortStrip);
    const std::string stripRefreshLong = "linestrip/refresh/" + std::to_string(longStrip);
    const std::string stripChanged10 = "linestrip/changed/" + std::to_string(shortStrip);
    const std::string stripChangedLong = "linestrip/changed/" + std::to_string(longStrip);
    s.blank();
    s.line("Line strip (µs)      %d points  %d points   ratio", shortStrip, longStrip);
    s.line("  open               %9.1f  %13.1f  %6.2f", r.us(stripOpen10), r.us(stripOpenLong), ratio(r.ns(stripOpenLong), r.ns(stripOpen10)));
    s.line("  refresh            %9.2f  %13.2f  %6.2f", r.us(stripRefresh10), r.us(stripRefreshLong),
           ratio(r.ns(stripRefreshLong), r.ns(stripRefresh10)));
    s.line("  after a change     %9.2f  %13.2f  %6.2f", r.us(stripChanged10), r.us(stripChangedLong),
           ratio(r.ns(stripChangedLong), r.ns(stripChanged10)));

    HeapFigures heap;
    const bool haveHeap = heap.read(heapPath);
    s.blank();
    if (haveHeap) {
        s.line("Heap (bytes, glibc thread cache off)   one open panel   its inspector   growth over %d cycles", heapCycles);
        for (const char* c : classNames)
            s.line("  %-20s               %14ld  %14ld  %10ld", c, heap.get("panel", c), heap.get("inspector", c), heap.get("growth", c));
    } else {
        s.line("Heap: not measured (run with --heap=FILE first, then pass --heap_figures=FILE)");
    }

    TargetLines t(targetsPath);
    for (const char* c : classNames) {
        const double batches = ratio(r.ns(name("refresh/panel", c)), r.ns(name("refresh/inspector", c)));
        const double alternating = r.counter(name("alt/refresh_inspector_panel", c), "ratio");
        t.add(std::string("refresh / inspector's refresh, ") + c, printed("%.2f | %.2f", batches, alternating), "<= 1.0",
              batches > 0 && alternating > 0 && std::max(batches, alternating) <= 1.0);
    }
    for (const char* c : classNames) {
        const double batches = ratio(r.ns(name("open/panel", c)), r.ns(name("open/inspector", c)));
        const double alternating = r.counter(name("alt/open_inspector_panel", c), "ratio");
        t.add(std::string("open / inspector's open, ") + c, printed("%.2f | %.2f", batches, alternating), "<= 1.3",
              batches > 0 && alternating > 0 && std::max(batches, alternating) <= 1.3);
    }
    const double stripOpen = ratio(r.ns(stripOpenLong), r.ns(stripOpen10));
    const double stripRefresh = ratio(r.ns(stripRefreshLong), r.ns(stripRefresh10));
    t.add(printed("line strip open, %d / %d points", longStrip, shortStrip), printed("%.2f", stripOpen), "<= 1.3",
          stripOpen > 0 && stripOpen <= 1.3);
    t.add(printed("line strip refresh, %d / %d points", longStrip, shortStrip), printed("%.2f", stripRefresh), "<= 1.3",
          stripRefresh > 0 && stripRefresh <= 1.3);
    const double stripChanged = ratio(r.ns(stripChangedLong), r.ns(stripChanged10));
    t.add(printed("line strip refresh after a change, %d / %d points", longStrip, shortStrip), printed("%.2f", stripChanged),
          "<= 1.3", stripChanged > 0 && stripChanged <= 1.3);
    // A block leaked in even one cycle of sixteen (16 bytes at the least)
    // would add a byte per cycle; less than that is a cache settling, not growth.
    for (const char* c : classNames) {
        const long growth = heap.get("growth", c);
        t.add(printed("heap growth, %d open/close cycles, %s", heapCycles, c),
              haveHeap ? printed("%ld bytes", growth) : std::string("not measured"), "< 1 B/cycle", haveHeap && growth < heapCycles);
    }
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// What one open panel, or one inspector, holds after its first fill. A first
// one, made and destroyed before, has filled the caches of the process
// (fonts, styles), which belong to no panel.
template <typename Make>
long heapHeldBy(Make make)
{
    delete make();
    const size_t before = heapInUse();
    std::unique_ptr<QWidget> widget(make());
    return long(heapInUse()) - long(before);
}

// What opening and closing a panel many times leaves behind, after a few
// cycles have filled the caches of the process. Deferred deletes are run as
// an event loop would.
long heapGrowth(const char* className)
{
    for (int i = 0; i < 100; ++i)
        delete session().open(className);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const size_t before = heapInUse();
    for (int i = 0; i < heapCycles; ++i) {
        delete session().open(className);
        if (i % 500 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return long(heapInUse()) - long(before);
}

int measureHeap(const char* path)
{
    const QByteArray tunables = qgetenv("GLIBC_TUNABLES");
    if (!tunables.contains("glibc.malloc.tcache_count=0"))
        std::fprintf(stderr, "warning: glibc's thread cache is on; set GLIBC_TUNABLES=glibc.malloc.tcache_count=0 for true figures\n");
    FILE* file = std::fopen(path, "w");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    for (const char* c : classNames) {
        const long panel = heapHeldBy([c] { return session().open(c); });
        const long inspector = heapHeldBy([c] { return session().inspect(c); });
        const long growth = heapGrowth(c);
        std::fprintf(file, "panel %s %ld\ninspector %s %ld\ngrowth %s %ld\n", c, panel, c, inspector, c, growth);
        std::printf("%-20s one open panel %8ld bytes, its inspector %8ld bytes, growth over %d cycles %ld bytes\n", c, panel,
                    inspector, heapCycles, growth);
    }
    std::fclose(file);
    return 0;
}

void registerBenchmarks()
{
    for (const char* c : classNames) {
        benchmark::RegisterBenchmark(name("open/form", c).c_str(), batch, formOpen, c);
        benchmark::RegisterBenchmark(name("open/inspector", c).c_str(), batch, inspectorOpen, c);
        benchmark::RegisterBenchmark(name("open/panel", c).c_str(), batch, panelOpen, c);
        benchmark::RegisterBenchmark(name("refresh/inspector", c).c_str(), batch, inspectorRefresh, c);
        benchmark::RegisterBenchmark(name("refresh/panel", c).c_str(), batch, panelRefresh, c);
        benchmark::RegisterBenchmark(name("refresh/changed/inspector", c).c_str(), batch, inspectorRefreshChanged, c);
        benchmark::RegisterBenchmark(name("refresh/changed/panel", c).c_str(), batch, panelRefreshChanged, c);
        benchmark::RegisterBenchmark(name("alt/open_form_panel", c).c_str(), alternating, formOpen, panelOpen, c);
        benchmark::RegisterBenchmark(name("alt/open_inspector_panel", c).c_str(), alternating, inspectorOpen, panelOpen, c);
        benchmark::RegisterBenchmark(name("alt/refresh_inspector_panel", c).c_str(), alternating, inspectorRefresh, panelRefresh, c);
        benchmark::RegisterBenchmark(name("alt/openform_refreshpanel", c).c_str(), alternating, formOpen, panelRefresh, c);
    }
    benchmark::RegisterBenchmark("keystroke/Overlay2DImage", originKeystroke);
    benchmark::RegisterBenchmark("linestrip/open", lineStripOpen)->Arg(shortStrip)->Arg(longStrip);
    benchmark::RegisterBenchmark("linestrip/refresh", lineStripRefresh)->Arg(shortStrip)->Arg(longStrip);
    benchmark::RegisterBenchmark("linestrip/changed", lineStripRefreshChanged)->Arg(shortStrip)->Arg(longStrip);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* heapPath = takeFlag(argc, argv, "--heap");
    const char* heapFigures = takeFlag(argc, argv, "--heap_figures");
    const char* summaryPath = takeFlag(argc, argv, "--summary");
    const char* targetsPath = takeFlag(argc, argv, "--targets");
    QApplication app(argc, argv);
    Fixtures f;
    fixtures = &f;
    // Warm-up: the first of each panel loads fonts, styles and plugins.
    for (const char* c : classNames) {
        delete session().open(c);
        delete session().inspect(c);
    }
    if (heapPath)
        return measureHeap(heapPath);

    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    printSummary(reporter, heapFigures, summaryPath, targetsPath);
    benchmark::Shutdown();
    return 0;
}

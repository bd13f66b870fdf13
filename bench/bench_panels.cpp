// SPDX-License-Identifier: MIT
// What a panel costs: opening it against the bare form it embeds (the floor
// that any panel pays), a host refresh against an open, one accepted
// keystroke in an origin edit box, and line strips of 10 to 10,000 points.
// After the runs it prints the ratios and the heap one open panel holds.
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

#include <chrono>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

const char* const classNames[] = { "Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText", "OverlayPointToPoint" };

struct Session
{
    explicit Session(int vertices = 4)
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

    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor{ &scene };
};

// Made and destroyed in main, while the application object lives.
Session* shared = nullptr;

Session& session()
{
    return *shared;
}

// The class of the form that a panel embeds, made on its own as a bare form.
const QMetaObject* formClass(const char* className)
{
    std::unique_ptr<tsCustomView> panel(session().open(className));
    return panel->viewport()->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly)->metaObject();
}

void bareForm(benchmark::State& state, const char* className)
{
    const QMetaObject* form = formClass(className);
    for (auto _ : state)
        delete form->newInstance();
}

void panelOpen(benchmark::State& state, const char* className)
{
    for (auto _ : state)
        delete session().open(className);
}

// The bare form and the panel in turn, each timed on its own, so that both
// see the same state of a noisy machine; the ratio is the target's.
void openAgainstForm(benchmark::State& state, const char* className)
{
    const QMetaObject* formMeta = formClass(className);
    using clock = std::chrono::steady_clock;
    clock::duration form{};
    clock::duration open{};
    for (auto _ : state) {
        const auto start = clock::now();
        delete formMeta->newInstance();
        const auto formDone = clock::now();
        delete session().open(className);
        open += clock::now() - formDone;
        form += formDone - start;
    }
    state.counters["ratio"] = double(open.count()) / double(form.count());
}

void panelRefresh(benchmark::State& state, const char* className)
{
    std::unique_ptr<tsCustomView> panel(session().open(className));
    for (auto _ : state)
        panel->update(nullptr, nullptr);
}

void originKeystroke(benchmark::State& state)
{
    std::unique_ptr<tsCustomView> panel(session().open("Overlay2DImage"));
    auto* x = panel->findChild<QLineEdit*>(QStringLiteral("XOffsetEdit"));
    const QString texts[] = { QStringLiteral("0.5"), QStringLiteral("0.25") };
    int i = 0;
    for (auto _ : state)
        x->setText(texts[++i & 1]);
}

void lineStripOpen(benchmark::State& state)
{
    Session s(int(state.range(0)));
    for (auto _ : state)
        delete s.open("Overlay2DLineStrip");
}

void lineStripRefresh(benchmark::State& state)
{
    Session s(int(state.range(0)));
    std::unique_ptr<tsCustomView> panel(s.open("Overlay2DLineStrip"));
    for (auto _ : state)
        panel->update(nullptr, nullptr);
}

// Collects each benchmark's time per iteration (the median, when runs are
// repeated), to print the ratios afterwards.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const bool take = (run.run_type == Run::RT_Iteration && !nanoseconds.count(run.run_name.str()))
                || (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median");
            if (!take)
                continue;
            nanoseconds[run.run_name.str()] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            const auto ratio = run.counters.find("ratio");
            if (ratio != run.counters.end())
                ratios[run.run_name.str()] = ratio->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double ns(const std::string& name) const
    {
        const auto it = nanoseconds.find(name);
        return it == nanoseconds.end() ? 0.0 : it->second;
    }
    double ratio(const std::string& name) const
    {
        const auto it = ratios.find(name);
        return it == ratios.end() ? 0.0 : it->second;
    }

private:
    std::map<std::string, double> nanoseconds;
    std::map<std::string, double> ratios;
};

long heapOfOnePanel(const char* className)
{
    // Warm: caches that the first panel fills belong to the process, not the panel.
    delete session().open(className);
    const size_t before = mallinfo2().uordblks;
    std::unique_ptr<tsCustomView> panel(session().open(className));
    return long(mallinfo2().uordblks) - long(before);
}

void printRatio(const char* what, double ratio, double target)
{
    std::printf("  %-44s %6.2f  (target <= %.2f)  %s\n", what, ratio, target, ratio <= target ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);

    for (const char* name : classNames) {
        benchmark::RegisterBenchmark((std::string("form/") + name).c_str(), bareForm, name);
        benchmark::RegisterBenchmark((std::string("open_vs_form/") + name).c_str(), openAgainstForm, name);
        benchmark::RegisterBenchmark((std::string("open/") + name).c_str(), panelOpen, name);
        benchmark::RegisterBenchmark((std::string("refresh/") + name).c_str(), panelRefresh, name);
    }
    benchmark::RegisterBenchmark("keystroke/Overlay2DImage", originKeystroke);
    benchmark::RegisterBenchmark("linestrip_open", lineStripOpen)->Arg(10)->Arg(1000)->Arg(10000);
    benchmark::RegisterBenchmark("linestrip_refresh", lineStripRefresh)->Arg(10)->Arg(1000)->Arg(10000);

    benchmark::Initialize(&argc, argv);
    Session s;
    shared = &s;
    // Warm-up: the first of each panel loads fonts, styles and plugins.
    for (const char* name : classNames)
        delete session().open(name);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nRatios (time per operation, medians where runs were repeated, all from this run):\n");
    for (const char* name : classNames) {
        const std::string n(name);
        printRatio(("open / bare form, " + n).c_str(), reporter.ratio("open_vs_form/" + n), 2.0);
    }
    for (const char* name : classNames) {
        const std::string n(name);
        printRatio(("refresh / open, " + n).c_str(), reporter.ns("refresh/" + n) / reporter.ns("open/" + n), 0.25);
    }
    printRatio("line strip open, 10000 / 10 points", reporter.ns("linestrip_open/10000") / reporter.ns("linestrip_open/10"), 2.0);
    printRatio("line strip refresh, 10000 / 10 points",
               reporter.ns("linestrip_refresh/10000") / reporter.ns("linestrip_refresh/10"), 2.0);
    std::printf("\nHeap held by one open panel (after its first update):\n");
    for (const char* name : classNames)
        std::printf("  %-22s %8ld bytes\n", name, heapOfOnePanel(name));
    benchmark::Shutdown();
    return 0;
}

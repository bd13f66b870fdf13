// SPDX-License-Identifier: MIT
// One scene size in a process of its own, so that no other scene's heap
// slows its allocations or hides in its memory: the editor's start-up on a
// synthetic scene file of N objects up to its first paint, the memory that
// start-up takes per object (peak resident set over the resident set before
// the window), and the scene load against QJsonDocument::fromJson on the same
// text. Prints figure lines and target lines; scripts/bench.sh runs it once
// for each size.
//
//   bench_scene N [--figures=FILE]    FILE gets the lines too (appended)
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "SyntheticScene.h"
#include "tsScene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Starts the peak resident set afresh from what is resident now; false where
// the kernel does not offer it.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// Counts the paint events of one window and its widgets.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QWidget* window) : window(window) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window)
            painted = true;
        return false;
    }

private:
    const QWidget* window;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Seconds of each of repetitions runs of what, the first one left out (it
// pays for pages the process has not touched yet), at least three.
template <typename What>
std::vector<double> timings(int repetitions, What what)
{
    std::vector<double> seconds;
    for (int i = 0; i <= repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        what();
        if (i > 0)
            seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    return seconds;
}

class Output
{
public:
    explicit Output(const char* path) : file(path ? std::fopen(path, "a") : nullptr) {}
    ~Output()
    {
        if (file)
            std::fclose(file);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void line(const std::string& text)
    {
        std::printf("%s\n", text.c_str());
        if (file)
            std::fprintf(file, "%s\n", text.c_str());
    }
    // The layout of bench_panels' target lines, so that the two read as one table.
    void target(const std::string& what, const std::string& figure, const char* target, bool met)
    {
        char text[256];
        std::snprintf(text, sizeof text, "  %-60s %-15s %-11s %s", what.c_str(), figure.c_str(), target,
                      met ? "met" : "NOT met");
        line(text);
    }

private:
    FILE* file;
};

std::string printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int objects = argc > 1 ? std::atoi(argv[1]) : 0;
    const char* figures = nullptr;
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "--figures=", 10) == 0)
            figures = argv[i] + 10;
    }
    if (objects <= 0) {
        std::fprintf(stderr, "usage: bench_scene OBJECTS [--figures=FILE]\n");
        return 1;
    }

    ModuleLoader module;
    QString error;
    if (!module.load(ModuleLoader::defaultPath(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scene.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(syntheticScene(objects)) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    // A first window, made and closed, loads the fonts, styles and plugins
    // that any start-up loads whatever the scene.
    {
        EditorWindow warmUp(module);
        warmUp.show();
        QApplication::processEvents();
    }

    // Start-up: the window, the scene file opened, shown, until its first paint.
    const bool peakReset = resetPeak();
    const long before = statusKb("VmRSS");
    double startup = 0;
    long peak = 0;
    {
        QElapsedTimer timer;
        timer.start();
        EditorWindow window(module);
        if (!window.openScene(path, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        PaintWatch watch(&window);
        app.installEventFilter(&watch);
        window.show();
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 100);
        startup = double(timer.nsecsElapsed()) / 1e9;
        app.removeEventFilter(&watch);
        if (peakReset) {
            peak = statusKb("VmHWM");
        } else {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            peak = usage.ru_maxrss;
        }
    }
    const double bytesPerObject = double(peak - before) * 1024.0 / objects;

    // The load against the JSON parser alone, each load into a scene of its
    // own with no other scene held; fewer repetitions for larger scenes.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray text = file.readAll();
    const int repetitions = std::clamp(2000000 / objects, 3, 15);
    const double parse = median(timings(repetitions, [&] { QJsonDocument::fromJson(text); }));
    const double load = median(timings(repetitions, [&] {
        tsScene scene;
        if (!scene.loadJson(text, &error))
            qFatal("%s", qPrintable(error));
    }));
    const double ratio = parse > 0 ? load / parse : 0.0;

    Output out(figures);
    char line[256];
    std::snprintf(line, sizeof line,
                  "Scene of %d objects (%.1f MB), a process of its own: start-up %.0f ms, memory %.0f bytes an object "
                  "(peak %ld kB over %ld kB%s), load %.1f ms, fromJson %.1f ms",
                  objects, double(text.size()) / 1e6, startup * 1e3, bytesPerObject, peak, before,
                  peakReset ? "" : ", peak of the whole process", load * 1e3, parse * 1e3);
    out.line(line);
    const std::string n = std::to_string(objects);
    const double startupLimit = objects >= 1000000 ? 10.0 : 1.0;
    out.target("start-up to first paint, " + n + " objects", printed("%.0f ms", startup * 1e3),
               objects >= 1000000 ? "<= 10 s" : "<= 1 s", startup <= startupLimit);
    out.target("memory (max RSS) an object, " + n + " objects", printed("%.0f B", bytesPerObject), "<= 1.5 KB",
               bytesPerObject <= 1536.0);
    out.target("scene load / QJsonDocument::fromJson, " + n + " objects", printed("%.2f", ratio), "<= 6",
               ratio > 0 && ratio <= 6.0);
    return 0;
}

// SPDX-License-Identifier: MIT
// One scene size in a process of its own, so that no other scene's heap
// slows its allocations or hides in its memory: the editor's start-up on a
// synthetic scene file of N objects up to its first paint, the memory that
// start-up takes per object (peak resident set over the resident set before
// the window), the editor's save of the scene against QJsonDocument::toJson
// of the same scene written the same way, and the scene load against
// QJsonDocument::fromJson on the same text. Prints a figure line and target
// lines; scripts/bench.sh runs it three times for each size.
//
//   bench_scene N [--figures=FILE] [--targets=FILE]    FILE gets the lines too (appended)
#include "BenchFlags.h"
#include "BenchTargets.h"
#include "EditorWindow.h"
#include "ModuleLoader.h"
#include "SyntheticScene.h"
#include "tsScene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

// Writes text as a save does, through a QSaveFile synced to the disk: the
// yardstick's half of the save, so that both sides pay the same disk.
bool writeSynced(const QString& path, const QByteArray& text)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush()
        && ::fsync(file.handle()) == 0 && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const char* figures = takeFlag(argc, argv, "--figures");
    const char* targetsPath = takeFlag(argc, argv, "--targets");
    QApplication app(argc, argv);
    // The window keeps its layout and recent files; a run leaves the user's alone.
    QStandardPaths::setTestModeEnabled(true);
    const int objects = argc > 1 ? std::atoi(argv[1]) : 0;
    if (objects <= 0) {
        std::fprintf(stderr, "usage: bench_scene OBJECTS [--figures=FILE] [--targets=FILE]\n");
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
    // Fewer repetitions for larger scenes (two at 1,000,000 objects), each
    // after one left out that pays for pages the process has not touched yet.
    const int repetitions = std::clamp(2000000 / objects, 2, 15);

    // A first window on the scene of eight objects, made and closed, loads
    // the fonts, styles, plugins and the first panel's resources that any
    // start-up with a scene loads whatever its size: they are no object's.
    {
        const QString smallPath = folder.filePath(QStringLiteral("small.json"));
        QFile small(smallPath);
        if (!small.open(QIODevice::WriteOnly) || small.write(smallSyntheticScene()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(smallPath));
            return 1;
        }
        small.close();
        EditorWindow warmUp(module);
        if (!warmUp.openScene(smallPath, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        warmUp.show();
        QApplication::processEvents();
    }

    // Start-up: the window, the scene file opened, shown, until its first paint.
    const bool peakReset = resetPeak();
    const long before = statusKb("VmRSS");
    double startup = 0;
    long peak = 0;
    double save = 0;
    double write = 0;
    // The file's text, read once the start-up is measured, so that it is
    // not in the memory the start-up is charged with.
    QByteArray text;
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
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        text = file.readAll();

        // Save: the editor's own, to a file beside the scene, against the
        // same scene as a QJsonDocument written by Qt's writer to a file of
        // its own, the two in turn.
        const QString saved = folder.filePath(QStringLiteral("saved.json"));
        const QString written = folder.filePath(QStringLiteral("written.json"));
        const QJsonDocument document = QJsonDocument::fromJson(text);
        std::vector<double> saves;
        std::vector<double> writes;
        for (int i = 0; i <= repetitions; ++i) {
            QElapsedTimer each;
            each.start();
            if (!window.saveScene(saved, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            const double saving = double(each.nsecsElapsed()) / 1e9;
            each.restart();
            if (!writeSynced(written, document.toJson()))
                qFatal("cannot write %s", qPrintable(written));
            const double writing = double(each.nsecsElapsed()) / 1e9;
            if (i > 0) {
                saves.push_back(saving);
                writes.push_back(writing);
            }
        }
        save = median(saves);
        write = median(writes);
    }
    const double bytesPerObject = double(peak - before) * 1024.0 / objects;

    // The load against the JSON parser alone, each load into a scene of its
    // own with no other scene held.
    const double parse = median(timings(repetitions, [&] { QJsonDocument::fromJson(text); }));
    const double load = median(timings(repetitions, [&] {
        tsScene scene;
        if (!scene.loadJson(text, &error))
            qFatal("%s", qPrintable(error));
    }));
    const double loadRatio = parse > 0 ? load / parse : 0.0;
    const double saveRatio = write > 0 ? save / write : 0.0;

    const std::string line = printed(
        "Scene of %d objects (%.1f MB), a process of its own: start-up %.0f ms, memory %.0f bytes an object "
        "(peak %ld kB over %ld kB%s), load %.1f ms, fromJson %.1f ms, save %.1f ms, toJson and write %.1f ms",
        objects, double(text.size()) / 1e6, startup * 1e3, bytesPerObject, peak, before,
        peakReset ? "" : ", peak of the whole process", load * 1e3, parse * 1e3, save * 1e3, write * 1e3);
    std::printf("%s\n", line.c_str());
    if (FILE* out = figures ? std::fopen(figures, "a") : nullptr) {
        std::fprintf(out, "%s\n", line.c_str());
        std::fclose(out);
    }
    TargetLines targets(targetsPath);
    const std::string n = std::to_string(objects) + " objects";
    const double startupLimit = objects >= 1000000 ? 10.0 : 1.0;
    targets.add("start-up to first paint, " + n, printed("%.0f ms", startup * 1e3),
                objects >= 1000000 ? "<= 10 s" : "<= 1 s", startup <= startupLimit);
    targets.add("memory (max RSS) an object, " + n, printed("%.0f B", bytesPerObject), "<= 1.5 KB", bytesPerObject <= 1536.0);
    targets.add("scene load / QJsonDocument::fromJson, " + n, printed("%.2f", loadRatio), "<= 6",
                loadRatio > 0 && loadRatio <= 6.0);
    targets.add("save / QJsonDocument::toJson and write, " + n, printed("%.2f", saveRatio), "<= 6",
                saveRatio > 0 && saveRatio <= 6.0);
    return 0;
}

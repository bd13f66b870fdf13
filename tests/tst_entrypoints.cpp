// SPDX-License-Identifier: MIT
// The module as a host loads it: by file name, three C entry points, nothing else.
#include "guBase.h"
#include "tessoraWindow.h"
#include "tsCustomView.h"
#include "tsObject.h"
#include "tsScene.h"
#include "tsToolBasedEditor.h"

#include <QApplication>
#include <QLibrary>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

#include <execinfo.h>
#include <link.h>

using LoaderCall = int (*)();
using Factory = tsCustomView* (*)(guBase*, tessoraWindow*, tsToolBasedEditor*);

// Allocation failure on demand: operator new of this process, the module's
// included, counts down, and the allocation that reaches zero throws.
//
// Only allocations from which a throw would unwind back to the test through
// the module's and the host's own code count. Qt's Gui and Widgets
// libraries are built without exception support: a throw through their
// frames runs none of their clean-up (a widget whose construction fails
// stays registered with the application, which later reads it freed), so an
// allocation made inside them cannot be failed safely by anyone.
namespace failingAlloc {

// What the failing allocation throws: the allocator's own exception, or any
// other, as a host might throw.
enum Kind { BadAlloc, Other };
struct Injected
{
};

struct Range
{
    uintptr_t begin = 0;
    uintptr_t end = 0;
    bool contains(uintptr_t a) const { return a >= begin && a < end; }
};
Range program;
Range qtLibraries[16];
int qtLibraryCount = 0;
Range sanitizers[4]; // a sanitizer's runtime may stand between backtrace() and its caller
int sanitizerCount = 0;

thread_local bool counting = false;
thread_local bool inCheck = false;
thread_local long countdown = -1; // -1: no failure armed
thread_local long eligible = 0;
thread_local Kind kind = BadAlloc;
thread_local bool hit = false;

int recordRange(dl_phdr_info* info, size_t, void*)
{
    const QByteArray name(info->dlpi_name);
    Range* r = nullptr;
    if (name.isEmpty())
        r = &program;
    else if (name.contains("libQt6") && qtLibraryCount < 16)
        r = &qtLibraries[qtLibraryCount++];
    else if ((name.contains("libasan") || name.contains("libubsan")) && sanitizerCount < 4)
        r = &sanitizers[sanitizerCount++];
    if (!r)
        return 0;
    *r = Range{ UINTPTR_MAX, 0 };
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& h = info->dlpi_phdr[i];
        if (h.p_type == PT_LOAD && (h.p_flags & PF_X)) {
            r->begin = qMin<uintptr_t>(r->begin, info->dlpi_addr + h.p_vaddr);
            r->end = qMax<uintptr_t>(r->end, info->dlpi_addr + h.p_vaddr + h.p_memsz);
        }
    }
    return 0;
}

bool inAny(const Range* ranges, int count, uintptr_t a)
{
    return std::any_of(ranges, ranges + count, [a](const Range& r) { return r.contains(a); });
}

void start()
{
    void* frames[4];
    backtrace(frames, 4); // loads the unwinder, which allocates
    dl_iterate_phdr(recordRange, nullptr);
}

// True when nothing but the module's and the host's code lies between this
// allocation and the test that called the factory.
bool unwindsThroughOwnCodeOnly()
{
    void* frames[128];
    const int n = backtrace(frames, 128);
    int i = 0;
    // Past this check and operator new, in this program.
    auto at = [&frames](int k) { return reinterpret_cast<uintptr_t>(frames[k]); };
    while (i < n && (program.contains(at(i)) || inAny(sanitizers, sanitizerCount, at(i))))
        ++i;
    for (; i < n; ++i) {
        if (program.contains(at(i)))
            return true;
        if (inAny(qtLibraries, qtLibraryCount, at(i)))
            return false;
    }
    return false;
}

// Counts the eligible allocations from here on; the n-th of them throws
// (none when n is -1).
void begin(long n, Kind k)
{
    eligible = 0;
    countdown = n;
    kind = k;
    hit = false;
    counting = true;
}
void end()
{
    counting = false;
    countdown = -1;
}

} // namespace failingAlloc

void* operator new(std::size_t size)
{
    using namespace failingAlloc;
    if (counting && !inCheck) {
        inCheck = true;
        const bool counts = unwindsThroughOwnCodeOnly();
        inCheck = false;
        if (counts && eligible++ == countdown) {
            hit = true;
            counting = false;
            if (kind == BadAlloc)
                throw std::bad_alloc();
            throw Injected();
        }
    }
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
// Allocations that report failure by a null result have no throw to inject.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace {

const char* const panelClasses[] = { "Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText", "OverlayPointToPoint" };

// The factory in a process that has no application object, then one with
// only a core application: 0 when it gave null both times.
int factoryWithoutApplication(int argc, char** argv)
{
    QLibrary module(QStringLiteral(KROVERLAY_MODULE_PATH));
    auto create = reinterpret_cast<Factory>(module.resolve("create_tsCustomView_kroverlay"));
    if (!create)
        return 3;
    guBase classInfo("Overlay2DText");
    if (create(&classInfo, nullptr, nullptr))
        return 1;
    QCoreApplication app(argc, argv);
    return create(&classInfo, nullptr, nullptr) ? 1 : 0;
}

} // namespace

class tst_entrypoints : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void initializeAndShutdownAlwaysReturnOne();
    void exportsOnlyTheEntryPoints();
    void factory_data();
    void factory();
    void nullClassGivesNull();
    void takesTheClassOfAnObject();
    void withoutApplicationGivesNull();
    void offTheApplicationThreadGivesNull();
    void allocationFailure_data();
    void allocationFailure();

private:
    // Kept loaded to the end of the process, so that leak reports can name
    // the module's frames.
    QLibrary* module = nullptr;
    LoaderCall initialize = nullptr;
    LoaderCall shutdown = nullptr;
    Factory create = nullptr;
};

void tst_entrypoints::initTestCase()
{
    module = new QLibrary(QStringLiteral(KROVERLAY_MODULE_PATH), this);
    QVERIFY2(module->load(), qPrintable(module->errorString()));
    initialize = reinterpret_cast<LoaderCall>(module->resolve("initialize_tsCustomViewLoader_kroverlay"));
    shutdown = reinterpret_cast<LoaderCall>(module->resolve("shutdown_tsCustomViewLoader_kroverlay"));
    create = reinterpret_cast<Factory>(module->resolve("create_tsCustomView_kroverlay"));
    QVERIFY(initialize && shutdown && create);
}

void tst_entrypoints::initializeAndShutdownAlwaysReturnOne()
{
    QCOMPARE(shutdown(), 1); // before any initialise
    for (int i = 0; i < 3; ++i)
        QCOMPARE(initialize(), 1);
    QCOMPARE(shutdown(), 1);
    QCOMPARE(shutdown(), 1);
    QCOMPARE(initialize(), 1);
}

void tst_entrypoints::exportsOnlyTheEntryPoints()
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), { QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(KROVERLAY_MODULE_PATH) });
    if (!nm.waitForFinished() || nm.exitCode() != 0)
        QSKIP("nm is not available");
    QStringList names;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3)
            names << QString::fromLatin1(fields[2]);
    }
    names.sort();
    QCOMPARE(names, QStringList({ QStringLiteral("create_tsCustomView_kroverlay"),
                                  QStringLiteral("initialize_tsCustomViewLoader_kroverlay"),
                                  QStringLiteral("shutdown_tsCustomViewLoader_kroverlay") }));
}

void tst_entrypoints::factory_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("panel");

    QTest::newRow("image") << QByteArray("Overlay2DImage") << QByteArray("krOverlay2DImageImpl");
    QTest::newRow("line strip") << QByteArray("Overlay2DLineStrip") << QByteArray("krOverlay2DLineStripImpl");
    QTest::newRow("text") << QByteArray("Overlay2DText") << QByteArray("krOverlay2DTextImpl");
    QTest::newRow("point to point") << QByteArray("OverlayPointToPoint") << QByteArray("krOverlayPointToPointImpl");
    QTest::newRow("one letter more") << QByteArray("Overlay2DTextX") << QByteArray();
    QTest::newRow("one letter less") << QByteArray("Overlay2DTex") << QByteArray();
    QTest::newRow("other case") << QByteArray("overlay2dtext") << QByteArray();
    QTest::newRow("runtime prefix") << QByteArray("krOverlay2DText") << QByteArray();
    QTest::newRow("trailing blank") << QByteArray("OverlayPointToPoint ") << QByteArray();
    QTest::newRow("other class") << QByteArray("Transform") << QByteArray();
    QTest::newRow("empty") << QByteArray("") << QByteArray();
}

void tst_entrypoints::factory()
{
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, panel);

    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor(&scene);
    guBase classInfo(name.constData());
    std::unique_ptr<tsCustomView> view(create(&classInfo, &window, &editor));
    if (panel.isEmpty()) {
        QVERIFY(!view);
        QVERIFY(!window.getBannerColors()[0].isValid()); // nothing was constructed
        return;
    }
    QVERIFY(view);
    QCOMPARE(QByteArray(view->metaObject()->className()), panel);
    QCOMPARE(QByteArray(view->metaObject()->superClass()->className()), QByteArray("tsCustomView"));
    QCOMPARE(view->getMainWindow(), &window);
    QCOMPARE(view->getEditor(), &editor);
    QVERIFY(!view->getObject());
}

void tst_entrypoints::nullClassGivesNull()
{
    tessoraWindow window;
    QVERIFY(!create(nullptr, &window, nullptr));
    guBase nameless(nullptr);
    QVERIFY(!create(&nameless, &window, nullptr));
}

void tst_entrypoints::takesTheClassOfAnObject()
{
    tsScene scene;
    QString error;
    QVERIFY(scene.loadJson(R"({ "objects": [ { "class": "Overlay2DText", "name": "T" } ] })", &error));
    tessoraWindow window;
    tsToolBasedEditor editor(&scene);
    std::unique_ptr<tsCustomView> view(create(scene.findObject("T")->getClassInfo(), &window, &editor));
    QVERIFY(view);
    view->update(scene.findObject("T"), nullptr);
    QCOMPARE(view->getObject(), scene.findObject("T"));
    std::unique_ptr<tsCustomView> fromClass(create(scene.findClass("OverlayPointToPoint"), &window, &editor));
    QVERIFY(fromClass);
}

void tst_entrypoints::withoutApplicationGivesNull()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--without-application") });
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, child.readAllStandardError().constData());
    QCOMPARE(child.exitCode(), 0);
}

void tst_entrypoints::offTheApplicationThreadGivesNull()
{
    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor(&scene);
    guBase classInfo("Overlay2DText");
    tsCustomView* made = nullptr;
    std::unique_ptr<QThread> thread(QThread::create([&] { made = create(&classInfo, &window, &editor); }));
    thread->start();
    QVERIFY(thread->wait(60000));
    QVERIFY(!made);
    QVERIFY(!window.getBannerColors()[0].isValid()); // nothing was constructed
}

void tst_entrypoints::allocationFailure_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("kind");
    for (const char* name : panelClasses) {
        QTest::addRow("%s, bad_alloc", name) << QByteArray(name) << int(failingAlloc::BadAlloc);
        QTest::addRow("%s, other exception", name) << QByteArray(name) << int(failingAlloc::Other);
    }
}

// A throw at any allocation while a panel is built gives null, leaves no
// widget behind and nothing freed twice (the sanitizer build checks the
// latter), and the next panel is built as if nothing had happened.
void tst_entrypoints::allocationFailure()
{
    QFETCH(QByteArray, name);
    QFETCH(int, kind);
    tsScene scene;
    tessoraWindow window;
    tsToolBasedEditor editor(&scene);
    guBase classInfo(name.constData());

    delete create(&classInfo, &window, &editor); // caches that the first panel fills
    failingAlloc::begin(-1, failingAlloc::BadAlloc);
    delete create(&classInfo, &window, &editor);
    failingAlloc::end();
    const long allocations = failingAlloc::eligible;
    QVERIFY(allocations > 20);

    // Every one of the first allocations, then a sample across the rest.
    const long stride = qMax(1L, allocations / 150);
    const int widgets = QApplication::allWidgets().size();
    for (long n = 0; n < allocations; n += n < 50 ? 1 : stride) {
        failingAlloc::begin(n, failingAlloc::Kind(kind));
        tsCustomView* view = create(&classInfo, &window, &editor);
        failingAlloc::end();
        const QByteArray where = "failure at allocation " + QByteArray::number(n);
        QVERIFY2(failingAlloc::hit, where);
        QVERIFY2(!view, where);
        QVERIFY2(QApplication::allWidgets().size() == widgets, where);
    }
    std::unique_ptr<tsCustomView> after(create(&classInfo, &window, &editor));
    QVERIFY(after);
    QCOMPARE(QByteArray(after->metaObject()->className()).left(9), QByteArray("krOverlay"));
    QCOMPARE(initialize(), 1);
    QCOMPARE(shutdown(), 1);
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--without-application") == 0)
        return factoryWithoutApplication(argc, argv);
    failingAlloc::start();
    QApplication app(argc, argv);
    tst_entrypoints test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_entrypoints.moc"

// SPDX-License-Identifier: MIT
// What a scene holds in memory: an object stores the calls made on it, not
// every call of its class, and a load that runs out of memory is refused
// like a bad file. The allocator of this test program can be told to fail,
// as a machine whose memory is used up does.
#include "tsMissingFiles.h"
#include "tsObject.h"
#include "tsOutOfRange.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsSceneEdit.h"

#include <QTest>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Allocations through operator new that still succeed (-1: any number), and
// the size from which every one fails (0: none).
std::atomic<long long> allocationsLeft{ -1 };
std::atomic<size_t> failingSize{ 0 };

void* allocate(size_t size)
{
    const size_t from = failingSize.load();
    if ((from && size >= from) || allocationsLeft.load() == 0)
        throw std::bad_alloc();
    if (allocationsLeft.load() > 0)
        --allocationsLeft;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Lifts the limits when the test ends, failed or not.
struct AllocationLimit
{
    AllocationLimit(long long allocations, size_t size)
    {
        allocationsLeft = allocations;
        failingSize = size;
    }
    ~AllocationLimit()
    {
        allocationsLeft = -1;
        failingSize = 0;
    }
};

QByteArray valueText(const tsProperty* p, int index = 0)
{
    guString text;
    return QByteArray(p->getPropVal(index)->getValue(text));
}

} // namespace

// Every form that a sanitizer's run-time would otherwise provide, so that
// each block is taken and given back by the same pair.
void* operator new(size_t size)
{
    return allocate(size);
}

void* operator new[](size_t size)
{
    return allocate(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, size_t) noexcept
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

class tst_scenememory : public QObject
{
    Q_OBJECT
private slots:
    void objectsStoreTheCallsMadeOnThem();
    void callsWhoseDefaultsNameSomethingAreSeenByWalks();
    void loadOutOfMemoryKeepsTheOpenScene();
};

void tst_scenememory::objectsStoreTheCallsMadeOnThem()
{
    // A class of 5,000 calls and 5,000 objects of it, each making one call:
    // every call on every object would be 25 million properties.
    const int calls = 5000;
    const int objects = 5000;
    QByteArray json = R"({ "classes": [ { "name": "Wide", "calls": [)";
    for (int c = 0; c < calls; ++c)
        json += (c ? ", " : " ") + QByteArray(R"({ "call": "set)") + QByteArray::number(c)
            + R"(", "args": [ { "type": "int", "min": "0", "max": "9", "default": "7" } ] })";
    json += R"( ] } ], "objects": [)";
    for (int o = 0; o < objects; ++o)
        json += (o ? ", " : " ") + QByteArray(R"({ "class": "Wide", "name": "W)") + QByteArray::number(o)
            + R"(", "calls": [ ["set)" + QByteArray::number(o % calls) + R"(", "3"] ] })";
    json += " ] }";

    tsScene scene;
    QString error;
    {
        // A thousand allocations an object is far more than a load needs,
        // and far less than a property for every call of the class takes.
        const AllocationLimit limit(1000LL * objects, 0);
        QVERIFY2(scene.loadJson(json, &error), qPrintable(error));
        // Walks over the whole scene read what the objects store.
        QVERIFY(scene.toJson().contains(R"({ "class": "Wide", "name": "W4", "calls": [ ["set4", "3"] ] })"));
        QVERIFY(tsOutOfRange::list(scene).empty());
        QVERIFY(tsMissingFiles::list(scene).empty());
        QVERIFY(tsSceneEdit::references(scene, scene.findObject("W1")).empty());
    }
    const tsObject* untouched = scene.findObject("W4");
    QCOMPARE(int(untouched->storedProperties().size()), 1);

    // Shown, an object has every call of its class, at the default where the
    // file gave none, in call order.
    const tsObject* shown = scene.findObject("W2");
    QCOMPARE(shown->getNumProperties(), calls);
    QCOMPARE(QByteArray(shown->getProperty(2)->getName()), QByteArray("set2"));
    QCOMPARE(valueText(shown->getProperty(2)), QByteArray("3"));
    QCOMPARE(valueText(shown->getProperty(3)), QByteArray("7"));
    QCOMPARE(valueText(shown->findProperty("set4999")), QByteArray("7"));
    // Asking made the calls it did not store; saving still writes only the calls made.
    const QByteArray saved = scene.toJson();
    QVERIFY2(saved.contains(R"({ "class": "Wide", "name": "W2", "calls": [ ["set2", "3"] ] })"), saved.constData());
    QVERIFY(!saved.contains(R"("set3", "7")"));
}

void tst_scenememory::callsWhoseDefaultsNameSomethingAreSeenByWalks()
{
    // Defaults that name an object or a file, and one outside its own range:
    // objects that never make these calls still take part in a rename, a
    // save into another folder and the lists of values out of range and of
    // files not found.
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(R"({ "classes": [ { "name": "Probe", "calls": [
        { "call": "setTarget", "args": [ { "type": "ref", "class": "Transform", "default": "Transform::Cam" } ] },
        { "call": "setImage", "args": [ { "type": "file", "default": "img/a.png" } ] },
        { "call": "setLevel", "args": [ { "type": "int", "min": "5", "max": "10" } ] },
        { "call": "setGain", "args": [ { "type": "float", "default": "0.5" } ] } ] } ],
        "objects": [ { "class": "Transform", "name": "Cam" }, { "class": "Probe", "name": "P" } ] })",
                             &error),
             qPrintable(error));
    const tsObject* probe = scene.findObject("P");

    const std::vector<tsOutOfRange::Entry> outside = tsOutOfRange::list(scene);
    QCOMPARE(int(outside.size()), 1);
    QCOMPARE(outside.front().call, QByteArray("setLevel"));
    const std::vector<tsMissingFiles::Entry> missing = tsMissingFiles::list(scene);
    QCOMPARE(int(missing.size()), 1);
    QCOMPARE(missing.front().object, probe);

    tsObject* cam = scene.findObject("Cam");
    QCOMPARE(tsSceneEdit::referrers(scene, cam), std::vector<tsObject*>{ scene.findObject("P") });
    QVERIFY(scene.renameObject(cam, "Eye"));
    QCOMPARE(tsSceneEdit::retarget(scene, "Transform::Cam", "Transform::Eye"), std::vector<tsObject*>{ scene.findObject("P") });
    QCOMPARE(valueText(probe->findProperty("setTarget")), QByteArray("Transform::Eye"));

    QCOMPARE(tsSceneEdit::rebaseFileNames(scene, QStringLiteral("/s/a.json"), QStringLiteral("/t/b.json")),
             std::vector<tsObject*>{ scene.findObject("P") });
    QCOMPARE(valueText(probe->findProperty("setImage")), QByteArray("/s/img/a.png"));
}

void tst_scenememory::loadOutOfMemoryKeepsTheOpenScene()
{
    tsScene scene;
    QString error;
    QVERIFY2(scene.loadJson(R"({ "objects": [ { "class": "Channel", "name": "Kept" } ] })", &error), qPrintable(error));
    // Large blocks fail, as they do first when memory runs out: the list of
    // 20,000 objects grows past one.
    QByteArray json = R"({ "objects": [)";
    for (int o = 0; o < 20000; ++o)
        json += (o ? ", " : " ") + QByteArray(R"({ "class": "Channel", "name": "C)") + QByteArray::number(o) + "\" }";
    json += " ] }";
    bool loaded = true;
    {
        const AllocationLimit limit(-1, 64 * 1024);
        loaded = scene.loadJson(json, &error, QStringLiteral("big.json"));
    }
    QVERIFY(!loaded);
    QCOMPARE(error, QStringLiteral("big.json: there is not enough memory to load the scene"));
    QCOMPARE(scene.getNumObjects(), 1);
    QVERIFY(scene.findObject("Kept"));
    QVERIFY(!scene.findObject("C0"));
    // With the memory back, the same text loads.
    QVERIFY2(scene.loadJson(json, &error), qPrintable(error));
    QCOMPARE(scene.getNumObjects(), 20000);
}

QTEST_MAIN(tst_scenememory)
#include "tst_scenememory.moc"

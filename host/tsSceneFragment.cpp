// SPDX-License-Identifier: MIT
#include "tsSceneFragment.h"

#include "tsClassInfo.h"
#include "tsFileChooser.h"
#include "tsObject.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"
#include "tsScene.h"
#include "tsSceneContent.h"
#include "tsSceneEdit.h"
#include "tsSceneReader.h"
#include "tsSceneWriter.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <unordered_set>

const char* const tsSceneFragment::mimeType = "application/x-tshost-scene-objects";

namespace {

QString quoted(const QByteArray& text)
{
    return QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"');
}

// The text a value of that schema takes on the way from one scene to
// another, or null for a reference to clear.
using Retext = std::function<QByteArray(const tsPropValSchema&, const QByteArray&)>;

// Gives to, an object of a class of from's name, from's calls: in from's
// order, with from's places in the file and set marks, so that the copy is
// saved as the original would be. False, and why, where to's class has no
// such call or a value does not take the text.
bool copyCalls(const tsObject& from, tsObject* to, const Retext& retext, const QString& source, int* cleared,
               QString* why)
{
    for (const auto& original : from.storedProperties()) {
        const QByteArray callName = original->getName();
        const auto where = [&] {
            return tsSceneFragment::tr("%1: object %2, call %3").arg(source, quoted(from.getName()), quoted(callName));
        };
        const tsClassInfo::Call* call = to->getClassInfo()->findCall(callName.constData());
        if (!call || call->args.size() != size_t(original->getNumPropVals())) {
            *why = tsSceneFragment::tr("%1: not a call of class %2 in this scene")
                       .arg(where(), quoted(to->getClassInfo()->getName()));
            return false;
        }
        tsProperty* copy = to->storeCall(callName.constData());
        bool keep = true;
        for (int v = 0; v < original->getNumPropVals() && keep; ++v) {
            guString stored;
            if (!original->getPropVal(v)->getValue(stored))
                continue; // a vector never entered stays so
            tsPropVal* value = copy->getPropVal(v);
            QByteArray text = retext(*value->getSchema(), QByteArray(stored.c_str()));
            if (text.isNull()) {
                ++*cleared;
                keep = !call->repeat; // an entry that names nothing means nothing
                text = "";
            }
            if (keep && !value->setValue(text.constData())) {
                *why = tsSceneFragment::tr("%1: value %2 is not valid in this scene").arg(where(), quoted(text));
                return false;
            }
        }
        if (!keep) {
            to->removeProperty(copy);
            continue;
        }
        copy->setFileOrder(original->getFileOrder());
        copy->setMarkedSet(original->isSet());
    }
    return true;
}

bool isRefToObject(const tsPropValSchema& schema, const QByteArray& text)
{
    // "Class::" alone names no object: it stays as it is. The class ends at
    // the first "::", as the reader reads it ("Class::Name::" names an object).
    return schema.getValueType() == tsPropValSchema::RefType && !text.isEmpty() && text.indexOf("::") + 2 != text.size();
}

} // namespace

QByteArray tsSceneFragment::write(const tsScene& scene, const std::vector<const tsObject*>& objects, QString* error)
{
    // In scene order, from one walk over the scene: a selection may hold
    // the whole of a large scene, and the place of one object is a walk.
    const std::unordered_set<const tsObject*> wanted(objects.begin(), objects.end());
    std::vector<const tsObject*> ordered;
    ordered.reserve(wanted.size());
    for (int i = 0; i < scene.getNumObjects() && ordered.size() < wanted.size(); ++i) {
        if (wanted.count(scene.getObject(i)))
            ordered.push_back(scene.getObject(i));
    }

    tsSceneContent content;
    for (const QByteArray& name : scene.getFileClassNames()) {
        const auto ofClass = [&](const tsObject* o) { return name == o->getClassInfo()->getName(); };
        if (std::any_of(ordered.begin(), ordered.end(), ofClass)) {
            content.putClass(std::make_unique<tsClassInfo>(*scene.findClass(name.constData())));
            content.fileClassNames.push_back(name);
        }
    }
    const QString sceneFile = scene.getFilePath();
    const Retext absolute = [&](const tsPropValSchema& schema, const QByteArray& text) {
        if (schema.getValueType() != tsPropValSchema::FileType)
            return text;
        return tsFileChooser::toAbsolute(text, sceneFile).toUtf8();
    };
    int cleared = 0;
    QString why;
    for (const tsObject* object : ordered) {
        // The copies stay in the content, which only writes them.
        tsObject* copy = content.createObject(object->getClassInfo(), object->getName(), nullptr);
        copyCalls(*object, copy, absolute, QString(), &cleared, &why); // of its own class: nothing to refuse
    }
    return tsSceneWriter::write(content, error);
}

bool tsSceneFragment::read(const QByteArray& text, tsScene* scene, Pasted* pasted, QString* error)
{
    const QString source = tr("clipboard");
    // The text is read against the scene's classes, which its own replace
    // for the reading; the objects made are of the scene's classes.
    tsSceneContent content;
    for (int c = 0; c < scene->getNumClasses(); ++c)
        content.putClass(std::make_unique<tsClassInfo>(*scene->getClass(c)));
    if (!tsSceneReader::readScene(text, source, scene, &content, error, tsSceneReader::OutsideReferences::Kept))
        return false;
    const auto& read = content.getObjects();
    if (read.empty()) {
        *error = tr("%1: the text holds no objects").arg(source);
        return false;
    }

    // New names first, so that a reference to an object further down the
    // text follows it too.
    QSet<QByteArray> given;
    QHash<QByteArray, int> tried;
    QHash<QByteArray, QByteArray> renamed; // old reference text to new
    std::vector<QByteArray> names;
    for (const auto& object : read) {
        const QByteArray name = tsSceneEdit::uniqueName(*scene, object->getName(),
                                                         [&](const QByteArray& n) { return given.contains(n); }, &tried);
        given.insert(name);
        names.push_back(name);
        renamed.insert(object->refText(), QByteArray(object->getClassInfo()->getName()) + "::" + name);
    }
    const QString sceneFile = scene->getFilePath();
    const Retext retext = [&](const tsPropValSchema& schema, const QByteArray& value) {
        if (isRefToObject(schema, value)) {
            const auto found = renamed.constFind(value);
            if (found != renamed.constEnd())
                return *found;
            return scene->resolveRef(value) ? value : QByteArray();
        }
        // Written absolute; kept so where the scene's folder does not hold
        // the file. A relative name (typed into the text) stays as it is.
        if (schema.getValueType() == tsPropValSchema::FileType && QDir::isAbsolutePath(QString::fromUtf8(value)))
            return tsFileChooser::toStored(QString::fromUtf8(value), sceneFile);
        return value;
    };

    Pasted made;
    // Objects are made as a scene makes them, outside the scene until the
    // caller puts them in.
    tsSceneContent holding;
    for (size_t i = 0; i < read.size(); ++i) {
        const tsObject& original = *read[i];
        const char* className = original.getClassInfo()->getName();
        tsClassInfo* info = scene->findClass(className);
        for (size_t c = 0; !info && c < made.classes.size(); ++c) {
            if (qstrcmp(made.classes[c]->getName(), className) == 0)
                info = made.classes[c].get();
        }
        if (!info) {
            made.classes.push_back(std::make_unique<tsClassInfo>(*original.getClassInfo()));
            info = made.classes.back().get();
        }
        std::unique_ptr<tsObject> object = holding.takeObject(holding.createObject(info, names[i].constData(), scene));
        if (!copyCalls(original, object.get(), retext, source, &made.clearedReferences, error))
            return false;
        made.objects.push_back(std::move(object));
    }
    *pasted = std::move(made);
    return true;
}

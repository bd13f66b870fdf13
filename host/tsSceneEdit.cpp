// SPDX-License-Identifier: MIT
#include "tsSceneEdit.h"

#include "tsFileChooser.h"
#include "tsObject.h"
#include "tsPropVal.h"
#include "tsPropValSchema.h"
#include "tsProperty.h"
#include "tsScene.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cctype>

QByteArray tsSceneEdit::uniqueName(const tsScene& scene, const QByteArray& base)
{
    return uniqueName(scene, base, [](const QByteArray&) { return false; });
}

QByteArray tsSceneEdit::uniqueName(const tsScene& scene, const QByteArray& base,
                                   const std::function<bool(const QByteArray&)>& isTaken, QHash<QByteArray, int>* tried)
{
    // A name is free only if neither the scene nor the caller claims it.
    const auto taken = [&](const QByteArray& name) { return scene.findObject(name.constData()) || isTaken(name); };
    // An empty base is not acceptable as it is and goes on to the numbering, where its stem is
    // empty and the result is a bare number such as "2".
    if (!base.isEmpty() && !taken(base))
        return base;
    QByteArray stem = base;
    // "Ball12" becomes "Ball". The cast matters for bytes above 127, such as those of UTF-8 text:
    // isdigit is undefined for negative values.
    while (!stem.isEmpty() && std::isdigit(static_cast<unsigned char>(stem.back())))
        stem.chop(1);
    // A stem not seen before reads as 0 from tried, which max raises to 2. With Ball, Ball2 and
    // Ball3 taken, the search gives "Ball4" and leaves 5 for the next call.
    for (int n = tried ? std::max(2, tried->value(stem)) : 2;; ++n) {
        const QByteArray name = stem + QByteArray::number(n);
        if (!taken(name)) {
            if (tried)
                tried->insert(stem, n + 1);
            return name;
        }
    }
}

// The checks run from the text itself to the scene, and the first that fails gives the message.
// Blank text is caught before the test for outer spaces, which it would fail too.
QString tsSceneEdit::checkName(const tsScene& scene, const tsObject* object, const QByteArray& name)
{
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("tsSceneEdit", "An object needs a name.");
    if (name.trimmed() != name)
        return QCoreApplication::translate("tsSceneEdit", "A name cannot begin or end with a space.");
    // References read "Class::Name"; a name with the separator in it would
    // read as another object's.
    if (name.contains("::"))
        return QCoreApplication::translate("tsSceneEdit", "A name cannot contain \"::\".");
    // The object may keep the name it has; only a different holder of the name is refused.
    const tsObject* other = scene.findObject(name.constData());
    if (other && other != object)
        return QCoreApplication::translate("tsSceneEdit", "Another object is named \"%1\".").arg(QString::fromUtf8(name));
    return QString();
}

std::vector<tsPropVal*> tsSceneEdit::references(const tsScene& scene, const tsObject* object)
{
    std::vector<tsPropVal*> found = scene.valuesNaming(object->refText());
    // An object's references to itself are left out.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [object](const tsPropVal* v) { return v->getProperty()->getObject() == object; }),
                found.end());
    return found;
}

std::vector<tsPropVal*> tsSceneEdit::references(const tsScene& scene, const std::vector<tsObject*>& objects)
{
    std::vector<QByteArray> refs;
    refs.reserve(objects.size());
    for (const tsObject* object : objects)
        refs.push_back(object->refText());
    // A set keeps the test for each value quick however many objects are passed.
    const QSet<const tsObject*> going(objects.begin(), objects.end());
    std::vector<tsPropVal*> found = scene.valuesNaming(refs);
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&going](const tsPropVal* v) { return going.contains(v->getProperty()->getObject()); }),
                found.end());
    return found;
}

std::vector<tsObject*> tsSceneEdit::referrers(const tsScene& scene, const std::vector<tsObject*>& objects)
{
    return objectsOf(references(scene, objects));
}

// Compares each holder with the last one added only, so the values of one object must stand
// together, as they do in scene order. With values held by A, A, B the result is A, B; with A, B,
// A it would list A twice.
std::vector<tsObject*> tsSceneEdit::objectsOf(const std::vector<tsPropVal*>& values)
{
    std::vector<tsObject*> objects;
    for (const tsPropVal* v : values) {
        tsObject* o = v->getProperty()->getObject();
        if (objects.empty() || objects.back() != o)
            objects.push_back(o);
    }
    return objects;
}

std::vector<tsObject*> tsSceneEdit::referrers(const tsScene& scene, const tsObject* object)
{
    return objectsOf(references(scene, object));
}

void tsSceneEdit::clearReferences(const std::vector<tsPropVal*>& references)
{
    for (tsPropVal* value : references) {
        tsProperty* property = value->getProperty();
        // A channel list entry that names no channel means nothing; a single
        // reference is set to none.
        if (property->getCall().repeat)
            property->getObject()->removeProperty(property);
        else
            value->setValue("");
    }
}

std::vector<tsObject*> tsSceneEdit::retarget(const tsScene& scene, const QByteArray& from, const QByteArray& to)
{
    // The list is a copy of its own, so changing the values below does not disturb the loop,
    // whatever that does to the index.
    const std::vector<tsPropVal*> found = scene.valuesNaming(from);
    for (tsPropVal* v : found) {
        // The value's variant is copied and only its text replaced before it is set again.
        gcVariant renamed = v->getVariant();
        renamed.setText(to);
        v->setVariant(renamed);
    }
    return objectsOf(found);
}

// Each file name is made absolute from the old scene's place and then stored anew for the new one.
// For a scene in /a, "tex/b.png" means /a/tex/b.png; saved to /c, outside that folder, it is
// stored as the absolute path. Values of other types and empty names are passed over, and an
// object counts as changed only if the new text differs and is accepted.
std::vector<tsObject*> tsSceneEdit::rebaseFileNames(const tsScene& scene, const QString& fromSceneFile,
                                                    const QString& toSceneFile)
{
    std::vector<tsObject*> changed;
    scene.forEachStoredValue([&](tsObject* o, tsProperty*, tsPropVal* value) {
        if (value->getSchema()->getValueType() != tsPropValSchema::FileType)
            return;
        guString text;
        // Copied out, so that the old text can still be compared after the conversion. A null
        // result becomes an empty array and is skipped below.
        const QByteArray stored(value->getValue(text));
        if (stored.isEmpty())
            return;
        const QByteArray rebased = tsFileChooser::toStored(tsFileChooser::toAbsolute(stored, fromSceneFile), toSceneFile);
        // Values come in scene order, so an object changed twice is last.
        if (rebased != stored && value->setValue(rebased.constData()) && (changed.empty() || changed.back() != o))
            changed.push_back(o);
    });
    return changed;
}

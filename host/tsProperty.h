// SPDX-License-Identifier: MIT
#pragma once

#include "guBase.h"
#include "tsClassInfo.h"
#include "tsPropVal.h"

#include <vector>

class tsObject;

// One API call made on an object, named after the call, with one value per
// argument of the call.
class TSHOST_EXPORT tsProperty : public guBase
{
public:
    tsProperty(const tsClassInfo::Call& call, tsObject* object);
    ~tsProperty() override;
    // Its values point back at it.
    tsProperty(const tsProperty&) = delete;
    tsProperty& operator=(const tsProperty&) = delete;

    tsObject* getObject() const { return object; }
    const tsClassInfo::Call& getCall() const { return call; }

    int getNumPropVals() const { return int(values.size()); }
    // Null outside 0 .. getNumPropVals() - 1.
    tsPropVal* getPropVal(int index) const;
    // The value of that argument name; a null name gives the first value.
    tsPropVal* findPropVal(const char* argName) const;
    // Tells the object that this property may have changed.
    void touch();
    // True when every value holds what the class gives it initially, its
    // default: the call is as if never made.
    bool holdsInitialValues() const;
    // What an editor marks as changed from the default: a call set away
    // from its initial values, and every entry of a repeated call (the
    // default is to have none).
    bool differsFromDefault() const { return call.repeat || !holdsInitialValues(); }

    // The place of this call among the calls the scene file gave its object,
    // or -1 for a call the file did not give: saving writes the file's calls
    // in the file's order.
    int getFileOrder() const { return fileOrder; }
    void setFileOrder(int order);
    // True once one of its values was written through tsPropVal::setValue:
    // saving writes such a call even where the file did not give it, and
    // leaves out the calls that only hold their class's initial values.
    bool isSet() const { return set; }
    void markSet();
    // Undo and duplication put back the mark together with the values.
    void setMarkedSet(bool value);

private:
    const tsClassInfo::Call& call;
    tsObject* object;
    int fileOrder = -1;
    bool set = false;
    // Held in place, one block for all of them, and never moved: a scene has
    // millions, and widgets keep their addresses. A const property still
    // hands them out for writing, as the host's interface does.
    mutable std::vector<tsPropVal> values;
};

// SPDX-License-Identifier: MIT
#pragma once

#include "guBase.h"
#include "tsClassInfo.h"
#include "tsPropVal.h"

#include <memory>
#include <vector>

class tsObject;

// One API call made on an object, named after the call, with one value per
// argument of the call.
class TSHOST_EXPORT tsProperty : public guBase
{
public:
    tsProperty(const tsClassInfo::Call& call, tsObject* object);
    ~tsProperty() override;

    tsObject* getObject() const { return object; }
    const tsClassInfo::Call& getCall() const { return call; }

    int getNumPropVals() const { return int(values.size()); }
    // Null outside 0 .. getNumPropVals() - 1.
    tsPropVal* getPropVal(int index) const;
    // The value of that argument name; a null name gives the first value.
    tsPropVal* findPropVal(const char* argName) const;

private:
    const tsClassInfo::Call& call;
    tsObject* object;
    std::vector<std::unique_ptr<tsPropVal>> values;
};

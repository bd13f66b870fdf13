// SPDX-License-Identifier: MIT
#pragma once

class guBase;
class tessoraWindow;
class tsCustomView;
class tsToolBasedEditor;

namespace krCustomViewFactory {

// A new panel for the runtime class that classInfo names, compared exactly;
// null for any other name, a null class or a class without a name.
tsCustomView* create(const guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor);

} // namespace krCustomViewFactory

// SPDX-License-Identifier: MIT
#pragma once

class guBase;
class tessoraWindow;
class tsCustomView;
class tsToolBasedEditor;

namespace krCustomViewFactory {

// A new panel for the runtime class that classInfo names, compared exactly;
// null for any other name, a null class or a class without a name, when
// called before the application object exists or off its thread, and when
// the panel cannot be built. Throws nothing.
tsCustomView* create(const guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor) noexcept;

} // namespace krCustomViewFactory

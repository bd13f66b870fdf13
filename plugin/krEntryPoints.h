// SPDX-License-Identifier: MIT
#pragma once

#include "kroverlay_global.h"

class guBase;
class tessoraWindow;
class tsCustomView;
class tsToolBasedEditor;

// The custom-view loader interface through which the host uses the module.
// The host calls initialize_… after loading the module and shutdown_… before
// unloading it; both return 1 and may be called any number of times, since
// the module keeps no state. create_… returns a new panel for the class that
// classInfo names ("Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText",
// "OverlayPointToPoint"), owned by the caller, or null for any other class.
KROVERLAY_EXPORT int initialize_tsCustomViewLoader_kroverlay();
KROVERLAY_EXPORT int shutdown_tsCustomViewLoader_kroverlay();
KROVERLAY_EXPORT tsCustomView* create_tsCustomView_kroverlay(guBase* classInfo, tessoraWindow* window,
                                                             tsToolBasedEditor* editor);

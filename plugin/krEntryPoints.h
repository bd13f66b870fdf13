// SPDX-License-Identifier: MIT
#pragma once

#include "kroverlay_global.h"

class guBase;
class tessoraWindow;
class tsCustomView;
class tsToolBasedEditor;

// The custom-view loader interface through which a host uses the module,
// libkroverlay.so (kroverlay.dll on Windows) in the host's folder of view
// modules. Installed with the host's development files, so that a host can
// resolve the three functions by the names and types below.
//
// The host calls initialize_… after loading the module and shutdown_… before
// unloading it; both return 1 and may be called any number of times, since
// the module keeps no state. create_… returns a new panel for the class that
// classInfo names ("Overlay2DImage", "Overlay2DLineStrip", "Overlay2DText",
// "OverlayPointToPoint"), owned by the caller, or null for any other class.
// Every panel must be destroyed before the module is unloaded: its code lies
// in the module.
KROVERLAY_EXPORT int initialize_tsCustomViewLoader_kroverlay();
KROVERLAY_EXPORT int shutdown_tsCustomViewLoader_kroverlay();
KROVERLAY_EXPORT tsCustomView* create_tsCustomView_kroverlay(guBase* classInfo, tessoraWindow* window,
                                                             tsToolBasedEditor* editor);

// What a host resolves: the entry points' names, and the types to call
// them through.
namespace krEntryPoints {

using LoaderCall = int (*)();
using CreateView = tsCustomView* (*)(guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor);

inline constexpr char initializeName[] = "initialize_tsCustomViewLoader_kroverlay";
inline constexpr char shutdownName[] = "shutdown_tsCustomViewLoader_kroverlay";
inline constexpr char createName[] = "create_tsCustomView_kroverlay";

} // namespace krEntryPoints

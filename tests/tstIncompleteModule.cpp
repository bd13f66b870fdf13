// SPDX-License-Identifier: MIT
// A module that lacks the factory entry point, for the editor's error path.
#include <QtCore/qglobal.h>

extern "C" Q_DECL_EXPORT int initialize_tsCustomViewLoader_kroverlay()
{
    return 1;
}

extern "C" Q_DECL_EXPORT int shutdown_tsCustomViewLoader_kroverlay()
{
    return 1;
}

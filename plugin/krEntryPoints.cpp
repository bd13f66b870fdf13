// SPDX-License-Identifier: MIT
#include "krEntryPoints.h"

#include "krCustomViewFactory.h"

#include <type_traits>

// The types a host calls the entry points through are theirs.
static_assert(std::is_same_v<decltype(&initialize_tsCustomViewLoader_kroverlay), krEntryPoints::LoaderCall>);
static_assert(std::is_same_v<decltype(&shutdown_tsCustomViewLoader_kroverlay), krEntryPoints::LoaderCall>);
static_assert(std::is_same_v<decltype(&create_tsCustomView_kroverlay), krEntryPoints::CreateView>);

#ifdef _WIN32
#include <windows.h>

// The module starts no threads and keeps no per-thread state, so it has no
// use for thread attach and detach notifications.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(instance);
    return TRUE;
}
#endif

int initialize_tsCustomViewLoader_kroverlay()
{
    return 1;
}

int shutdown_tsCustomViewLoader_kroverlay()
{
    return 1;
}

tsCustomView* create_tsCustomView_kroverlay(guBase* classInfo, tessoraWindow* window, tsToolBasedEditor* editor)
{
    return krCustomViewFactory::create(classInfo, window, editor);
}

# SPDX-License-Identifier: MIT
# Fails, naming them, if the suites left files in their stand-ins for the
# user's settings and data folders (FOLDER).
file(GLOB_RECURSE left LIST_DIRECTORIES false "${FOLDER}/*")
if(left)
    list(JOIN left "\n  " names)
    message(FATAL_ERROR "a suite wrote into the user's folders instead of QStandardPaths' test folders:\n  ${names}")
endif()

// SPDX-License-Identifier: MIT
#include "guBase.h"

guBase::~guBase() = default;

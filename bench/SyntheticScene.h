// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// A scene file of the given number of objects, as a scene designer's large
// scene looks: four channels, transforms for half of the rest, and overlays of
// the four classes for the other half, each tracking or joining transforms
// spread over the whole file (before and after it) and showing on a channel.
QByteArray syntheticScene(int objects);

// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// A scene file of the given number of objects, as a scene designer's large
// scene looks: four channels, transforms for half of the rest, and overlays of
// the four classes for the other half, each tracking or joining transforms
// spread over the whole file (before and after it) and showing on a channel.
// The overlays are named after their class and place: Image0, Strip1, Text2,
// Line3, Image4 and so on.
QByteArray syntheticScene(int objects);

// The same kind of scene with eight objects: two channels, two transforms and
// the first four overlays, each of them made as in a large scene, so that a
// panel shows the same object in both and only the scene's size differs.
QByteArray smallSyntheticScene();

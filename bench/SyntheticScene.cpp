// SPDX-License-Identifier: MIT
#include "SyntheticScene.h"

namespace {

// Writes a scene file as JSON text, piece by piece: channels first, then transforms, then overlays
// that refer to both by name. The names are made from running numbers taken modulo the counts, so
// each reference hits an object the file defines. That needs at least one channel and one
// transform, which the two public functions ensure; they only choose the counts. The same counts
// give the same text.
QByteArray transform(int index)
{
    return "\"Transform::T" + QByteArray::number(index) + '"';
}

QByteArray sceneText(int channels, int transforms, int overlays)
{
    // Channels are dealt out in turn: with four of them, overlay 5 shows on C1.
    auto channel = [channels](int index) { return "\"Channel::C" + QByteArray::number(index % channels) + '"'; };
    QByteArray json;
    // A rough size per object, to spare repeated growth; a longer text still fits.
    json.reserve(qsizetype(channels + transforms + overlays) * 160);
    json += "{ \"objects\": [\n";
    for (int c = 0; c < channels; ++c)
        json += "{ \"class\": \"Channel\", \"name\": \"C" + QByteArray::number(c) + "\" },\n";
    for (int t = 0; t < transforms; ++t) {
        // The remainders vary the positions: T100 stands at "3 1.5 -9".
        json += "{ \"class\": \"Transform\", \"name\": \"T" + QByteArray::number(t) + "\", \"calls\": [ [\"setPosition\", \""
            + QByteArray::number(t % 97) + " 1.5 -" + QByteArray::number(t % 13) + "\"] ] },\n";
    }
    for (int o = 0; o < overlays; ++o) {
        // Large prime strides spread the targets over the whole file.
        const int target = int((qint64(o) * 7919) % transforms);
        // The products are 64-bit because o * 104729 passes the range of int from o = 20506 on.
        // With 100 transforms, overlay 3 gets target 57 and other 88.
        const int other = int((qint64(o) * 104729 + 1) % transforms);
        const QByteArray n = QByteArray::number(o);
        switch (o % 4) {
        case 0:
            json += "{ \"class\": \"Overlay2DImage\", \"name\": \"Image" + n + "\", \"calls\": [ [\"setTrackingTarget\", "
                + transform(target) + "], [\"addChannel\", " + channel(o) + "], [\"setOrigin\", \"0.25\", \"-0.5\"], "
                + "[\"addImageFile\", \"image" + n + ".png\"], [\"setDisplayTime\", \"2\"] ] }";
            break;
        case 1:
            json += "{ \"class\": \"Overlay2DLineStrip\", \"name\": \"Strip" + n + "\", \"calls\": [ [\"setTrackingTarget\", "
                + transform(target) + "], [\"addChannel\", " + channel(o) + "], [\"addVertex\", \"0\", \"0\"], "
                + "[\"addVertex\", \"0.5\", \"0.25\"], [\"addVertex\", \"1\", \"0\"] ] }";
            break;
        case 2:
            json += "{ \"class\": \"Overlay2DText\", \"name\": \"Text" + n + "\", \"calls\": [ [\"setTrackingTarget\", "
                + transform(target) + "], [\"addChannel\", " + channel(o) + "], [\"setString\", \"Label " + n + "\"], "
                + "[\"setFontTypeHeight\", \"18\"] ] }";
            break;
        default:
            json += "{ \"class\": \"OverlayPointToPoint\", \"name\": \"Line" + n + "\", \"calls\": [ [\"addChannel\", "
                + channel(o) + "], [\"setHead\", " + transform(target) + "], [\"setTail\", " + transform(other) + "] ] }";
            break;
        }
        // JSON allows no comma after the last element.
        json += o + 1 < overlays ? ",\n" : "\n";
    }
    // Each transform ends in a comma and a newline, on the expectation that an overlay follows.
    if (overlays == 0)
        json.chop(2); // the comma after the last transform
    json += "] }\n";
    return json;
}

} // namespace

QByteArray syntheticScene(int objects)
{
    const int channels = 4;
    // 100 objects make 4 channels, 48 transforms and 48 overlays; an odd remainder goes to the
    // overlays. Below 5 the scene still has 4 channels and one transform.
    const int transforms = qMax(1, (objects - channels) / 2);
    return sceneText(channels, transforms, qMax(0, objects - channels - transforms));
}

QByteArray smallSyntheticScene()
{
    // Four overlays pass through each case of the switch once; Line3 runs from T1 to T0.
    return sceneText(2, 2, 4);
}

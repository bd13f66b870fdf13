// SPDX-License-Identifier: MIT
#pragma once

#include "tsCustomWidget.h"

#include <QSlider>

// A number value on a slider. scale is slider positions per unit of value;
// minValue and maxValue bound the value, so the track runs from
// minValue * scale to maxValue * scale. A view may change them and then call
// update(view, nullptr).
class TSHOST_EXPORT tsSlider : public QSlider, public tsCustomWidget
{
    Q_OBJECT
public:
    tsSlider(QSlider* slider, int minimum, int maximum, int lineStep, int pageStep, const char* apiClass,
             const char* apiCall, const char* apiArg, int scale, const char* key);

    using QSlider::update;
    void update(tsCustomView* view, tsProperty* property) override;
    std::optional<QString> description() const override;
    // A number the track reaches: between minValue and maxValue too.
    bool takesValue(const QByteArray& text) const override;
    int getScale() const { return scale; }

    double minValue;
    double maxValue;

    // True while it shows mixed values: a track without a handle.
    bool showsMixed() const { return mixed; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int scale;
};

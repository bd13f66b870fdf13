// SPDX-License-Identifier: MIT
#include "EditorClipboard.h"

#include "tsSceneFragment.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace EditorClipboard {

// Puts scene text on the system clipboard in two formats and reads it back, preferring the host's
// own type. take gives an empty array when the clipboard offers no data, so callers test for
// emptiness.
void put(const QByteArray& sceneText)
{
    auto* data = new QMimeData;
    data->setData(QLatin1String(tsSceneFragment::mimeType), sceneText);
    data->setText(QString::fromUtf8(sceneText));
    QGuiApplication::clipboard()->setMimeData(data);
}

QByteArray take()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return QByteArray();
    const QString own = QLatin1String(tsSceneFragment::mimeType);
    return data->hasFormat(own) ? data->data(own) : data->text().toUtf8();
}

} // namespace EditorClipboard

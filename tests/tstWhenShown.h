// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>
#include <type_traits>

// Runs answer on the next window of type W once it is on screen: a modal
// dialog, or a popup menu. Called before the step that opens the window,
// whose own event loop then runs the answer; warns when none comes.
template <class W>
void whenShown(std::function<void(W*)> answer)
{
    auto poll = std::make_shared<std::function<void(int)>>();
    *poll = [answer, poll](int triesLeft) {
        QWidget* up = std::is_base_of_v<QMenu, W> ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (auto* window = qobject_cast<W*>(up)) {
            answer(window);
            *poll = nullptr; // ends the cycle of the shared pointer
        } else if (triesLeft > 0) {
            QTimer::singleShot(20, [poll, triesLeft] { (*poll)(triesLeft - 1); });
        } else {
            qWarning("no %s came", W::staticMetaObject.className());
            *poll = nullptr;
        }
    };
    QTimer::singleShot(0, [poll] { (*poll)(250); });
}

// SPDX-License-Identifier: MIT
#pragma once

#include "tessoraWindow.h"
#include "tsCustomView.h"

#include <QPointer>
#include <QString>

#include <memory>

class ModuleLoader;
class QLabel;
class QListWidget;
class QTableWidget;
class QVBoxLayout;
class tsObject;
class tsScene;
class tsToolBasedEditor;

// The scene editor: the scene's objects on the left, the module's panel for
// the selected object on the right, and below it the object's calls as the
// runtime will receive them.
class EditorWindow : public tessoraWindow
{
    Q_OBJECT
public:
    explicit EditorWindow(const ModuleLoader& module, QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Replaces the open scene; a file that does not load leaves it as it was.
    bool openScene(const QString& path, QString* error);
    bool saveScene(const QString& path, QString* error);

    tsScene* scene() const { return currentScene.get(); }
    tsToolBasedEditor* editor() const { return currentEditor.get(); }
    // The module's panel on show, or null for a class without one.
    tsCustomView* panel() const;
    // The view on show: the module's panel, else the host's generic view.
    tsCustomView* view() const { return currentPanel; }
    QListWidget* objectList() const { return objects; }
    QTableWidget* callTable() const { return calls; }
    // Selects the object and shows its panel.
    void select(int row);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void open();
    bool save();
    bool saveAs();
    // True when the open scene may be dropped: saved, or the user says so.
    bool maySkipChanges();
    void install(std::unique_ptr<tsScene> scene, const QString& path);
    void showPanel(tsObject* object);
    void reportOutOfRange();
    void refreshCalls();
    void updateTitle();

    const ModuleLoader& module;
    std::unique_ptr<tsScene> currentScene;
    std::unique_ptr<tsToolBasedEditor> currentEditor;
    QString fileName;
    QPointer<tsCustomView> currentPanel;
    tsObject* shownObject = nullptr;
    QListWidget* objects;
    QVBoxLayout* panelArea;
    QLabel* noPanel;
    QTableWidget* calls;
};

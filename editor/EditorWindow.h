// SPDX-License-Identifier: MIT
#pragma once

#include "tessoraWindow.h"
#include "tsCustomView.h"

#include <QPointer>
#include <QString>

#include <memory>

class EditorLanguage;
class ModuleLoader;
class QAction;
class QMenu;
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
    // The panel on show, or null for a class without one.
    tsCustomView* panel() const { return currentPanel; }
    QListWidget* objectList() const { return objects; }
    QTableWidget* callTable() const { return calls; }
    // Selects the object and shows its panel.
    void select(int row);
    // A Language menu that switches the editor, the host and the panels to
    // one of the languages, at once.
    void addLanguageMenu(EditorLanguage& languages);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void open();
    bool save();
    bool saveAs();
    // True when the open scene may be dropped: saved, or the user says so.
    bool maySkipChanges();
    void install(std::unique_ptr<tsScene> scene, const QString& path);
    void showPanel(tsObject* object);
    void refreshCalls();
    void updateTitle();
    // Sets the window's own texts in the current language.
    void retranslate();
    void updateNoPanelText();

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
    QMenu* fileMenu;
    QAction* openAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QAction* quitAction;
    QMenu* languageMenu = nullptr;
};
